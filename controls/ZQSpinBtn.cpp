#include "controls/ZQSpinBtn.h"

#include "controls/ZQCustomIntEdit.h"

ZQ_IMPLEMENT_CLASS(TZQSpinBtn, TZQCustomGraphicBtn, ZQ_NO_PROPERTIES)

namespace {
// Press-and-hold: the first repeated step after this pause, then one step per interval.
constexpr int SpinRepeatDelay = 200;
constexpr int SpinRepeatInterval = 10;
} // namespace

TZQSpinBtn::TZQSpinBtn(TComponent* AOwner)
    : TZQCustomGraphicBtn(AOwner, TZQInnerRaisedFrameProperties::StaticClass())
{
    SetRepeatDelay(SpinRepeatDelay);
    SetRepeatInterval(SpinRepeatInterval);
    SetImages(ZQSpinBtnImages());
    SetAutoSize(false);
    SetHooverFramed(false);
    ApplyButtonType();
}

TZQControlFrameClass TZQSpinBtn::FrameClass() const
{
    return TZQInnerRaisedFrameProperties::StaticClass();
}

void TZQSpinBtn::SetButtonType(TZQSpinBtnType Value)
{
    if (FButtonType == Value)
        return;
    FButtonType = Value;
    ApplyButtonType();
}

void TZQSpinBtn::ApplyButtonType()
{
    // The shared image list holds each arrow twice, the hot one right after the normal one.
    SetImageIndex(2 * int(FButtonType));
    SetHotImageIndex(2 * int(FButtonType) + 1);
    SetHint(SpinBtnHints[FButtonType]);
    SetShowHint(true);
}

void TZQSpinBtn::Click()
{
    TZQCustomGraphicBtn::Click();
    if (auto* edit = dynamic_cast<TZQCustomIntEdit*>(GetAssociatedControl()))
        edit->ButtonClick(FButtonType);
}
