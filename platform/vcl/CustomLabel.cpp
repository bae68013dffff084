/*
 * Draws a caption as a lightweight text control and, through its accelerator character, hands the
 * focus to another control. Setters that can change the text's extent end in AdjustBounds, which
 * measures the caption and resizes the label; the purely visual ones just invalidate. Measuring
 * and painting both go through DoDrawText with the flags from DrawFlags, so line breaks and
 * prefixes are treated alike in both. Dispatch routes caption, font and accelerator messages to
 * their handlers and leaves the rest to the base class.
 */
#include "platform/vcl/CustomLabel.h"

#include <cctype>

#include "platform/vcl/CustomForm.h"
#include "platform/win/DisabledText.h"
#include "platform/win/Windows.h"

const std::vector<String> TextLayoutNames{"tlTop", "tlCenter", "tlBottom"};

// The first single ampersand decides and later ones are ignored. In "A && E&xit" the pair is
// skipped and X is compared, regardless of case.
bool IsAccel(Word VK, const String& Caption)
{
    // Testing i + 1 keeps the look-ahead inside the string, copes with an empty caption and makes
    // a trailing ampersand mark nothing.
    for (size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&')
            continue;
        // "&&" is a literal ampersand, no mnemonic.
        if (Caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // std::toupper is undefined for negative values, hence the unsigned char; characters from
        // 0x80 up never match.
        unsigned char c = static_cast<unsigned char>(Caption[i + 1]);
        return VK < 0x80 && c < 0x80 && std::toupper(c) == std::toupper(int(VK));
    }
    return false;
}

ZQ_IMPLEMENT_CLASS(TCustomLabel, TGraphicControl, ZQ_NO_PROPERTIES)

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(GetControlStyle() + TControlStyle{csOpaque, csReplicatable});
    FColor = clBtnFace;
    SetBounds(FLeft, FTop, 65, 17);
    // Only the flag: a new label keeps its size until it gets a caption.
    TGraphicControl::SetAutoSize(true);
}

// ---- Properties ------------------------------------------------------------------------------

void TCustomLabel::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    Invalidate();
}

// Switching it off leaves the size as it is, because AdjustBounds then returns at once.
void TCustomLabel::SetAutoSize(bool Value)
{
    if (GetAutoSize() == Value)
        return;
    TGraphicControl::SetAutoSize(Value);
    AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* Value)
{
    if (FFocusControl == Value)
        return;
    // The notification is moved from the old control to the new one, so that Notification can
    // clear the pointer before it dangles.
    if (FFocusControl)
        FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

// The layout only shifts the text inside the label, so no new measurement is needed.
void TCustomLabel::SetLayout(TTextLayout Value)
{
    if (FLayout == Value)
        return;
    FLayout = Value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value)
{
    if (FShowAccelChar == Value)
        return;
    FShowAccelChar = Value;
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::SetTransparent(bool Value)
{
    if (FTransparent == Value)
        return;
    FTransparent = Value;
    // An opaque label covers its area, so the parent need not paint under it.
    TControlStyle style = GetControlStyle();
    Value ? void(style >> csOpaque) : void(style << csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value)
{
    if (FWordWrap == Value)
        return;
    FWordWrap = Value;
    Invalidate();
    AdjustBounds();
}

// AdjustBounds does nothing while the label is loading; the measurement skipped then is made up
// here.
void TCustomLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

// ---- Text geometry and painting --------------------------------------------------------------

UINT TCustomLabel::DrawFlags() const
{
    UINT flags = DT_EXPANDTABS;
    if (FWordWrap)
        flags |= DT_WORDBREAK;
    if (FAlignment == taRightJustify)
        flags |= DT_RIGHT;
    else if (FAlignment == taCenter)
        flags |= DT_CENTER;
    return flags;
}

// With DT_CALCRECT nothing is drawn and Rect receives the measured size instead.
void TCustomLabel::DoDrawText(HDC Dc, TRect& Rect, UINT Flags) const
{
    String text = GetCaption();
    // An empty caption still measures one line high, so that an auto-sized label does not vanish.
    if ((Flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&")))
        text += ' ';
    if (!FShowAccelChar)
        Flags |= DT_NOPREFIX;
    SelectObject(Dc, GetFont()->GetHandle());
    SetBkMode(Dc, TRANSPARENT);
    int len = int(text.size());
    if (Flags & DT_CALCRECT) {
        DrawText(Dc, text.c_str(), len, &Rect, Flags);
        return;
    }
    if (GetEnabled()) {
        SetTextColor(Dc, COLORREF(ColorToRGB(GetFont()->GetColor())));
        DrawText(Dc, text.c_str(), len, &Rect, Flags);
        return;
    }
    ZQDrawDisabledText(Dc, text.c_str(), len, &Rect, Flags, COLORREF(ColorToRGB(clBtnShadow)));
}

// Measures a copy, so the result keeps the full client width that centring and right alignment
// need. With a client height of 40 and text 16 high, room is 24: tlCenter moves the text down 12,
// tlBottom 24.
TRect TCustomLabel::TextRect(HDC Dc) const
{
    TRect r = GetClientRect();
    if (FLayout == tlTop)
        return r;
    TRect calc = r;
    DoDrawText(Dc, calc, DrawFlags() | DT_CALCRECT);
    int room = r.Height() - calc.Height();
    OffsetRect(&r, 0, FLayout == tlBottom ? room : room / 2);
    return r;
}

void TCustomLabel::Paint()
{
    TCanvas* canvas = GetCanvas();
    if (!FTransparent) {
        canvas->GetBrush()->SetColor(GetColor());
        canvas->GetBrush()->SetStyle(bsSolid);
        canvas->FillRect(GetClientRect());
    }
    HDC dc = canvas->GetHandle();
    TRect r = TextRect(dc);
    DoDrawText(dc, r, DrawFlags());
}

void TCustomLabel::AdjustBounds()
{
    if (!GetAutoSize() || IsLoading())
        return;
    // The screen's device context serves for measuring, so the label needs no canvas here; it must
    // be released again.
    HDC dc = GetDC(nullptr);
    TRect r = GetClientRect();
    // Without wrapping the caption is as wide as it likes; with it the width stays.
    if (!FWordWrap)
        r.right = r.left + 0x7FFF;
    DoDrawText(dc, r, DrawFlags() | DT_CALCRECT);
    ReleaseDC(nullptr, dc);
    int x = GetLeft();
    // Keeps the right edge in place: at left 100, a width shrinking from 65 to 40 gives x = 125,
    // and the edge stays at 165.
    if (FAlignment == taRightJustify)
        x += GetWidth() - r.Width();
    SetBounds(x, GetTop(), r.Width(), r.Height());
}

// ---- Messages --------------------------------------------------------------------------------

void TCustomLabel::CMTextChanged(TMessage&)
{
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& Message)
{
    // Calls the base class directly, since the label's own Dispatch would lead back here.
    TGraphicControl::Dispatch(Message);
    AdjustBounds();
}

void TCustomLabel::CMDialogChar(TCMDialogChar Message)
{
    // If any condition fails, the character goes on to the inherited handling.
    if (FFocusControl && GetEnabled() && FShowAccelChar && IsAccel(Message.CharCode(), GetCaption()) &&
        FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        Message.Result = 1;
        return;
    }
    TGraphicControl::Dispatch(Message);
}

void TCustomLabel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_DIALOGCHAR: CMDialogChar(TCMDialogChar{Message}); break;
    default: TGraphicControl::Dispatch(Message);
    }
}
