/*
 * Keeps a check box as wide as its caption needs. The AutoSize setter, Loaded and the caption and
 * font messages all end in AdjustBounds, which applies the width that CalcWidth works out.
 * Dispatch picks out the messages handled here and leaves the others to the base class.
 */
#include "controls/ZQCheckBox.h"

#include "controls/ZQCaptionWidth.h"
#include "controls/ZQMessages.h"
#include "platform/vcl/CheckButtonPublish.h"

ZQ_IMPLEMENT_CLASS(TZQCustomCheckBox, TCustomCheckBox, ZQ_NO_PROPERTIES)

ZQ_IMPLEMENT_CLASS(TZQCheckBox, TZQCustomCheckBox, [](TClassBuilder<TZQCheckBox>& B) {
    using T = TZQCheckBox;
    PublishCheckBoxProps(B);
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    // Has to agree with the initial value of FAutoSize, because a property at its declared default
    // is not written to the form file.
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetZQAutoSize).Default(true);
    PublishCheckButtonEvents(B);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
})

void TZQCustomCheckBox::SetAbout(const String&) {}

void TZQCustomCheckBox::SetZQAutoSize(bool Value)
{
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

int TZQCustomCheckBox::CalcWidth()
{
    // Answering the current width makes AdjustBounds keep the size as it is.
    if (!HandleAllocated() || IsLoading())
        return GetWidth();
    return ZQCaptionPixelWidth(this) + ZQScaleToScreen(ZQCheckGlyphRoom);
}

void TZQCustomCheckBox::AdjustBounds()
{
    if (FAutoSize)
        SetWidth(CalcWidth());
}

void TZQCustomCheckBox::Loaded()
{
    TZQCheckBoxBase::Loaded();
    AdjustBounds();
}

void TZQCustomCheckBox::UMEmptyControl(TMessage&)
{
    SetChecked(false);
}

void TZQCustomCheckBox::CMTextChanged(TMessage& Message)
{
    // Goes to the base's Dispatch, as the class's own would lead straight back here. Measuring
    // comes after the base has handled the change.
    TZQCheckBoxBase::Dispatch(Message);
    AdjustBounds();
}

void TZQCustomCheckBox::CMFontChanged(TMessage& Message)
{
    TZQCheckBoxBase::Dispatch(Message);
    AdjustBounds();
}

void TZQCustomCheckBox::Dispatch(TMessage& Message)
{
    // clang-format off
    switch (Message.Msg) {
    case UM_EMPTYCONTROL: UMEmptyControl(Message); break;
    case WM_DROPFILES: WMDropFiles(Message); break;
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    default: TZQCheckBoxBase::Dispatch(Message);
    }
    // clang-format on
}

String TZQCheckBox::GetAbout() const
{
    return ZQAboutText();
}
