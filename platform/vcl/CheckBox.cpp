/*
 * Registers the check box, publishing its properties before its events.
 */
#include "platform/vcl/CheckBox.h"

#include "platform/vcl/CheckButtonPublish.h"

ZQ_IMPLEMENT_CLASS(TCheckBox, TCustomCheckBox, [](TClassBuilder<TCheckBox>& B) {
    PublishCheckBoxProps(B);
    PublishCheckButtonEvents(B);
})
