#include "controls/ZQCustomIntEdit.h"

#include <algorithm>
#include <limits>

#include "base/ZQHintHelpers.h"
#include "base/ZQIntegerText.h"
#include "base/ZQRangeUtils.h"
#include "base/ZQReplaceStrings.h"
#include "base/ZQTextUtils.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/Locale.h"
#include "platform/win/Windows.h"
#include "resources/ZQResStrings.h"

ZQ_IMPLEMENT_CLASS(TZQCustomIntEdit, TZQFramedCustomEdit, ZQ_NO_PROPERTIES)

namespace {
// A step past the ends of the 32-bit range stops at the end instead of wrapping round.
int32_t SaturatedSum(int32_t A, int64_t B)
{
    using L = std::numeric_limits<int32_t>;
    return int32_t(std::clamp<int64_t>(int64_t(A) + B, L::min(), L::max()));
}
} // namespace

TZQCustomIntEdit::TZQCustomIntEdit(TComponent* AOwner) : TZQFramedCustomEdit(AOwner)
{
    TControlStyle style = GetControlStyle();
    style >> csSetCaption;
    SetControlStyle(style);
    FSpinBtnPanel = new TZQSpinBtnPanel(this);
    SetText("0");
    SetShowHint(true);
}

void TZQCustomIntEdit::CreateParams(TCreateParams& Params)
{
    TZQFramedCustomEdit::CreateParams(Params);
    // Enter belongs to the dialog, and the spin panel is a child window the edit must not paint
    // over.
    Params.Style &= ~ES_WANTRETURN;
    Params.Style |= WS_CLIPCHILDREN;
}

int TZQCustomIntEdit::EditRectRightSpace()
{
    return FSpinBtnPanel->GetWidth();
}

void TZQCustomIntEdit::SetEnabled(bool Value)
{
    TZQFramedCustomEdit::SetEnabled(Value);
    FSpinBtnPanel->EnableButtons(Value);
}

int32_t TZQCustomIntEdit::GetValue()
{
    // ZQMakeInteger always answers an integer text, so this never throws.
    return StrToInt(ZQMakeInteger(GetText(), FMinValue));
}

void TZQCustomIntEdit::SetValue(const int32_t V)
{
    SetText(IntToStr(V));
}

int32_t TZQCustomIntEdit::BoundedValue(const int32_t V)
{
    if (!HasLimits())
        return V;
    if (FMaxValue < FMinValue)
        return std::max(FMinValue, V);
    return ZQBoundedInt(V, FMinValue, FMaxValue, true);
}

bool TZQCustomIntEdit::IsValidChar(Char Key)
{
    // Control characters (Backspace, the clipboard shortcuts) always pass.
    return Key < 32 || Key == U'+' || Key == U'-' || (Key >= U'0' && Key <= U'9') ||
           Key == DecimalSeparator();
}

void TZQCustomIntEdit::ButtonClick(TZQSpinBtnType ButtonType)
{
    if (GetReadOnly()) {
        MessageBeep(0);
        return;
    }
    int64_t step = ButtonType == spUp ? int64_t(FIncrement) : -int64_t(FIncrement);
    SetValue(SaturatedSum(GetValue(), step));
}

void TZQCustomIntEdit::KeyDown(Word& Key, TShiftState Shift)
{
    if (Shift.Empty() && (Key == VK_UP || Key == VK_DOWN)) {
        TFreedWatch watch(this); // OnChange may free the edit: the key is used up then
        ButtonClick(Key == VK_UP ? spUp : spDown);
        if (watch.Freed()) {
            Key = 0;
            return;
        }
    }
    TZQFramedCustomEdit::KeyDown(Key, Shift);
}

void TZQCustomIntEdit::KeyPress(Char& Key)
{
    if (!IsValidChar(Key)) {
        Key = 0;
        MessageBeep(0);
    }
    TZQFramedCustomEdit::KeyPress(Key);
}

void TZQCustomIntEdit::LimitTextValue()
{
    String digits = ZQDeleteChars(GetText(), "-+0123456789", true);
    if (digits.empty()) {
        SetText(IntToStr(FMinValue));
        return;
    }
    int32_t value = 0;
    // A sign between digits or a number beyond the 32-bit range cannot be read: such a text gives
    // the upper limit.
    SetText(IntToStr(TryStrToInt(digits, value) ? BoundedValue(value) : FMaxValue));
}

void TZQCustomIntEdit::CMEnter(TMessage& Message)
{
    // Entered by the keyboard, not by a click into the text: the whole number is selected, ready
    // to be typed over. (The framework's edit does this only for single-line windows on the
    // platform, and this window is multi-line.)
    if (GetAutoSelect() && GetKeyState(VK_LBUTTON) >= 0)
        SelectAll();
    TZQFramedCustomEdit::Dispatch(Message);
}

void TZQCustomIntEdit::CMExit(TMessage& Message)
{
    // OnExit sees the text as the user left it, and may free the edit.
    TFreedWatch watch(this);
    TZQFramedCustomEdit::Dispatch(Message);
    if (!watch.Freed())
        LimitTextValue();
}

void TZQCustomIntEdit::WMPaste(TMessage& Message)
{
    if (!GetReadOnly())
        TZQFramedCustomEdit::Dispatch(Message);
}

void TZQCustomIntEdit::WMCut(TMessage& Message)
{
    if (!GetReadOnly())
        TZQFramedCustomEdit::Dispatch(Message);
}

void TZQCustomIntEdit::CMHintShow(TCMHintShow Message)
{
    if (FMaxValue < FMinValue || !HasLimits()) {
        TZQFramedCustomEdit::Dispatch(Message);
        return;
    }
    THintInfo* info = Message.HintInfo();
    if (info->HintStr.empty())
        info->HintStr = RStrIntEditRangeHint;
    info->HintStr =
        ZQReplaceStrings(info->HintStr, {{"<Min>", IntToStr(FMinValue)}, {"<Max>", IntToStr(FMaxValue)}});
    Message.Result = CHintShowMsgResult[!info->HintStr.empty()];
}

void TZQCustomIntEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_ENTER: CMEnter(Message); break;
    case CM_EXIT: CMExit(Message); break;
    case WM_PASTE: WMPaste(Message); break;
    case WM_CUT: WMCut(Message); break;
    case CM_HINTSHOW: CMHintShow(TCMHintShow{Message}); break;
    default: TZQFramedCustomEdit::Dispatch(Message);
    }
}
