/*
 * Registers the button's published properties and events with the class builder, each property
 * through its getter and setter. Default and Stored decide whether a property's value is written
 * to a form file. The drawing and clicking come from the base class.
 */
#include "base/ZQGraphicButton.h"

#include "base/ZQCtlUtils.h"
#include "platform/vcl/ControlPublish.h"

ZQ_IMPLEMENT_CLASS(TZQGraphicButton, TZQCustomGraphicBtn, [](TClassBuilder<TZQGraphicButton>& B) {
    using T = TZQGraphicButton;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Object("Images", &T::GetImages, &T::SetImages);
    B.Object("AssociatedControl", &T::GetAssociatedControl, &T::SetAssociatedControl);
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(false);
    // IsFontStored is asked when the form is written, whereas AutoSize and ParentFont are compared
    // with a constant default.
    B.Object("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    B.Bool("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
})

String TZQGraphicButton::GetAbout() const
{
    return ZQAboutText();
}
