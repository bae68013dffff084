/*
 * Widens or narrows a radio button to fit its caption while AutoSize is on. Dispatch picks out
 * caption changes and dropped files and leaves other messages to the framework's button. A caption
 * change and the switch from off to on both end in AdjustSize, which works out the width and keeps
 * position and height.
 */
#include "controls/ZQRadioButton.h"

#include "controls/ZQCaptionWidth.h"
#include "platform/vcl/CheckButtonPublish.h"

ZQ_IMPLEMENT_CLASS(TZQCustomRadioButton, TRadioButton, ZQ_NO_PROPERTIES)

ZQ_IMPLEMENT_CLASS(TZQRadioButton, TZQCustomRadioButton, [](TClassBuilder<TZQRadioButton>& B) {
    using T = TZQRadioButton;
    PublishCheckButtonProps(B, false);
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(false);
    PublishRadioButtonEvents(B);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
})

void TZQCustomRadioButton::SetAbout(const String&) {}

void TZQCustomRadioButton::SetAutoSize(bool Value)
{
    bool was = GetAutoSize();
    // The base setter comes first because AdjustSize asks GetAutoSize again and would otherwise
    // take the framework's path.
    TRadioButton::SetAutoSize(Value);
    if (Value && !was)
        AdjustSize();
}

void TZQCustomRadioButton::AdjustSize()
{
    if (!GetAutoSize()) {
        TRadioButton::AdjustSize();
        return;
    }
    if (!HandleAllocated() || IsLoading())
        return;
    SetBounds(GetLeft(), GetTop(), ZQCaptionPixelWidth(this) + ZQScaleToScreen(ZQCheckGlyphRoom),
              GetHeight());
}

void TZQCustomRadioButton::CMTextChanged(TMessage& Message)
{
    // Calls the base's Dispatch by name; this class's own would lead straight back here without
    // end.
    TRadioButton::Dispatch(Message);
    AdjustSize();
}

void TZQCustomRadioButton::WMDropFiles(TMessage& Message)
{
    ZQHandleDroppedFiles(Message, this, OnFilesDropped, nullptr);
}

void TZQCustomRadioButton::Dispatch(TMessage& Message)
{
    // clang-format off
    switch (Message.Msg) {
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case WM_DROPFILES: WMDropFiles(Message); break;
    default: TRadioButton::Dispatch(Message);
    }
    // clang-format on
}

String TZQRadioButton::GetAbout() const
{
    return ZQAboutText();
}
