/*
 * Keeps the range and position of one scroll direction of a TScrollingWinControl and carries them
 * over to its content and its window's scroll bar. A scroll message becomes a target position,
 * which SetPosition clamps before it shifts the content by the difference and moves the thumb.
 * Changes of range or visibility go through the control's UpdateScrollBars, while Update writes
 * the current state to the window. Without a window handle the values are just kept in the fields.
 */
#include "platform/vcl/ControlScrollBar.h"

#include <algorithm>

#include "platform/vcl/ScrollingWinControl.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TControlScrollBar, TPersistent, [](TClassBuilder<TControlScrollBar>& B) {
    using T = TControlScrollBar;
    B.Integer("Increment", &T::GetIncrement, &T::SetIncrement).Default(8);
    B.Integer("Margin", &T::GetMargin, &T::SetMargin).Default(0);
    B.Integer("Range", &T::GetRange, &T::SetRange).Stored(&T::IsRangeStored);
    B.Integer("Position", &T::GetPosition, &T::SetPosition).Default(0);
    B.Bool("Smooth", &T::GetSmooth, &T::SetSmooth).Default(false);
    B.Bool("Tracking", &T::GetTracking, &T::SetTracking).Default(false);
    B.Bool("Visible", &T::GetVisible, &T::SetVisible).Default(true);
})

TControlScrollBar::TControlScrollBar(TScrollingWinControl* Control, TScrollBarKind Kind)
    : FControl(Control), FKind(Kind)
{
}

TPersistent* TControlScrollBar::GetOwner() const
{
    return FControl;
}

void TControlScrollBar::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TControlScrollBar*>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    FIncrement = s->FIncrement;
    FMargin = s->FMargin;
    FSmooth = s->FSmooth;
    FTracking = s->FTracking;
    FVisible = s->FVisible;
    // Range comes before position because SetPosition clamps against it, and FVisible is already
    // copied because a hidden bar allows position 0 only. SetRange also turns off AutoScroll on
    // the receiving control.
    SetRange(s->FRange);
    SetPosition(s->FPosition);
}

// Reading a range back goes through SetRange, which turns AutoScroll off, so a range held under
// AutoScroll must not be written.
bool TControlScrollBar::IsRangeStored() const
{
    return !FControl->GetAutoScroll() && FRange != 0;
}

int TControlScrollBar::WindowBar() const
{
    return FKind == sbHorizontal ? SB_HORZ : SB_VERT;
}

// Asks the window's style as well as FVisible, since the window drops the bar by itself when
// everything fits.
bool TControlScrollBar::IsScrollBarVisible() const
{
    HWND h = FControl->GetHandleNoCreate();
    if (!FVisible || !h)
        return false;
    DWORD bit = FKind == sbHorizontal ? WS_HSCROLL : WS_VSCROLL;
    return (DWORD(GetWindowLong(h, GWL_STYLE)) & bit) != 0;
}

int TControlScrollBar::ControlSize() const
{
    return FKind == sbHorizontal ? FControl->GetClientWidth() : FControl->GetClientHeight();
}

// Nine tenths of the view, so a client size of 300 moves 270 and leaves 30 pixels of the old view
// in sight.
int TControlScrollBar::PageStep() const
{
    return std::max(1, ControlSize() * 9 / 10);
}

int TControlScrollBar::LineStep() const
{
    return FSmooth ? std::max(1, PageStep() / 10) : std::max(1, FIncrement);
}

// A range of 1000 in a client size of 300 can scroll to 700.
int TControlScrollBar::MaxPosition() const
{
    return FVisible ? std::max(0, FRange - ControlSize()) : 0;
}

void TControlScrollBar::SetIncrement(int Value)
{
    FIncrement = std::max(1, Value);
}

void TControlScrollBar::SetPosition(int Value)
{
    int v = std::clamp(Value, 0, MaxPosition());
    if (v == FPosition)
        return;
    // Content moves against the position: going from 40 to 100 gives -60, which shifts the
    // children left or up.
    int delta = FPosition - v;
    FPosition = v;
    if (FKind == sbHorizontal)
        FControl->ScrollBy(delta, 0);
    else
        FControl->ScrollBy(0, delta);
    if (HWND h = FControl->GetHandleNoCreate())
        SetScrollPos(h, WindowBar(), FPosition, TRUE);
}

void TControlScrollBar::SetRange(int Value)
{
    FControl->SetAutoScroll(false);
    SetAutoRange(Value);
}

// Leaves AutoScroll as it is, so a calculated range can be set while it stays on.
void TControlScrollBar::SetAutoRange(int Value)
{
    Value = std::max(0, Value);
    if (FRange == Value)
        return;
    FRange = Value;
    FControl->UpdateScrollBars();
}

void TControlScrollBar::SetMargin(int Value)
{
    if (FMargin == Value)
        return;
    FMargin = std::max(0, Value);
    FControl->Realign();
}

void TControlScrollBar::SetSmooth(bool Value)
{
    FSmooth = Value;
}

void TControlScrollBar::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    FVisible = Value;
    FControl->UpdateScrollBars();
}

void TControlScrollBar::Update()
{
    HWND h = FControl->GetHandleNoCreate();
    if (!h)
        return;
    // A range that shrank, or a view that grew, may leave the content scrolled too far.
    if (FPosition > MaxPosition())
        SetPosition(MaxPosition());
    int range = FVisible ? FRange : 0;
    SCROLLINFO si;
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // nMax is inclusive. Range 1000 gives 999, and with a page of 300 the thumb stops at 999 - 300
    // + 1 = 700, the same as MaxPosition.
    si.nMax = std::max(0, range - 1);
    si.nPage = UINT(std::max(0, ControlSize()));
    si.nPos = FPosition;
    si.nTrackPos = 0;
    // The window hides the bar while the page holds the whole range.
    SetScrollInfo(h, WindowBar(), &si, TRUE);
}

void TControlScrollBar::ScrollMessage(TWMScroll Message)
{
    // The scroll message carries just 16 bits of thumb position, so the full value is fetched from
    // the window.
    auto trackPos = [this] {
        SCROLLINFO si;
        si.cbSize = sizeof(si);
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(FControl->GetHandle(), WindowBar(), &si);
        return si.nTrackPos;
    };
    switch (Message.ScrollCode()) {
    case SB_LINEUP: SetPosition(FPosition - LineStep()); break;
    case SB_LINEDOWN: SetPosition(FPosition + LineStep()); break;
    case SB_PAGEUP: SetPosition(FPosition - PageStep()); break;
    case SB_PAGEDOWN: SetPosition(FPosition + PageStep()); break;
    case SB_THUMBPOSITION: SetPosition(trackPos()); break;
    case SB_THUMBTRACK:
        // Without tracking the content stays put during the drag and jumps when SB_THUMBPOSITION
        // arrives on release.
        if (FTracking)
            SetPosition(trackPos());
        break;
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(MaxPosition()); break;
    default: break;
    }
}
