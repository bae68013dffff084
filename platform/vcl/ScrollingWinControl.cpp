#include "platform/vcl/ScrollingWinControl.h"

#include <algorithm>

#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TScrollingWinControl, TWinControl, ZQ_NO_PROPERTIES)

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner) : TWinControl(AOwner) {}

TScrollingWinControl::~TScrollingWinControl()
{
    // The bars go before TWinControl's destructor frees the children: nothing may reach them
    // through the range calculation meanwhile.
    FAutoRangeCount = 1;
    FAutoScroll = false;
}

void TScrollingWinControl::SetAutoScroll(bool Value)
{
    if (FAutoScroll == Value)
        return;
    FAutoScroll = Value;
    if (Value) {
        CalcAutoRange();
    } else {
        FHorzScrollBar->SetAutoRange(0);
        FVertScrollBar->SetAutoRange(0);
    }
}

void TScrollingWinControl::EnableAutoRange()
{
    if (FAutoRangeCount > 0 && --FAutoRangeCount == 0)
        CalcAutoRange();
}

void TScrollingWinControl::CalcAutoRange()
{
    if (!FAutoScroll || FAutoRangeCount > 0 || IsDestroying())
        return;
    // The content's extent in content coordinates: the children's far edges plus the distance
    // scrolled. Children whose edge follows the client size (aligned or anchored to the far side)
    // do not count, or the range would chase the client size.
    int right = 0, bottom = 0;
    const int hPos = FHorzScrollBar->GetPosition(), vPos = FVertScrollBar->GetPosition();
    for (int i = 0; i < GetControlCount(); ++i) {
        TControl* c = GetControl(i);
        if (!c->GetVisible() && !IsDesigning())
            continue;
        TAlign a = c->GetAlign();
        TAnchors k = c->GetAnchors();
        bool followsWidth = !(a == alNone || a == alLeft || a == alCustom) ||
                            (a == alNone && k.Contains(akRight) && !k.Contains(akLeft));
        bool followsHeight = !(a == alNone || a == alTop || a == alCustom) ||
                             (a == alNone && k.Contains(akBottom) && !k.Contains(akTop));
        if (!followsWidth)
            right = std::max(right, c->GetLeft() + c->GetWidth() + hPos);
        if (!followsHeight)
            bottom = std::max(bottom, c->GetTop() + c->GetHeight() + vPos);
    }
    DisableAutoRange();
    FHorzScrollBar->SetAutoRange(right > 0 ? right + FHorzScrollBar->GetMargin() : 0);
    FVertScrollBar->SetAutoRange(bottom > 0 ? bottom + FVertScrollBar->GetMargin() : 0);
    --FAutoRangeCount;
}

void TScrollingWinControl::UpdateScrollBars()
{
    if (!HandleAllocated() || FUpdatingScrollBars || IsDestroying())
        return;
    FUpdatingScrollBars = true;
    TScopeGuard done([this] { FUpdatingScrollBars = false; });
    // Showing one bar takes room from the other's view: a second round settles it.
    for (int round = 0; round < 2; ++round) {
        FVertScrollBar->Update();
        FHorzScrollBar->Update();
    }
}

void TScrollingWinControl::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    // Scrolling moves what is drawn; the whole window need not be redrawn at every size change.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TScrollingWinControl::CreateWnd()
{
    TWinControl::CreateWnd();
    UpdateScrollBars();
}

void TScrollingWinControl::AdjustClientRect(TRect& Rect)
{
    TWinControl::AdjustClientRect(Rect);
    Rect = Bounds(Rect.left - FHorzScrollBar->GetPosition(), Rect.top - FVertScrollBar->GetPosition(),
                  std::max(int(Rect.Width()), FHorzScrollBar->GetRange()),
                  std::max(int(Rect.Height()), FVertScrollBar->GetRange()));
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    TFreedWatch watch(this); // a child's OnResize may free this control
    TWinControl::AlignControls(AControl, Rect);
    if (!watch.Freed())
        CalcAutoRange();
}

void TScrollingWinControl::ScrollInView(TControl* AControl)
{
    if (!AControl || AControl == this || !ContainsControl(AControl))
        return;
    TPoint p = AControl->ClientToParent(TPoint{0, 0}, this);
    // The far edge comes in first, unless that would push the near edge out: a control larger
    // than the view shows its top-left part.
    auto bring = [](TControlScrollBar* Bar, int Near, int Far) {
        int shift = Far > Bar->ControlSize() ? Far - Bar->ControlSize() : 0;
        if (Near - shift < 0)
            shift = Near;
        if (shift != 0)
            Bar->SetPosition(Bar->GetPosition() + shift);
    };
    bring(FHorzScrollBar.get(), p.x, p.x + AControl->GetWidth());
    bring(FVertScrollBar.get(), p.y, p.y + AControl->GetHeight());
}

void TScrollingWinControl::AutoScrollInView(TControl* AControl)
{
    if (AControl && FAutoScroll && !IsLoading())
        ScrollInView(AControl);
}

bool TScrollingWinControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    if (TWinControl::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    TControlScrollBar* bar = Shift.Contains(ssShift) || !FVertScrollBar->IsScrollBarVisible()
                                 ? FHorzScrollBar.get()
                                 : FVertScrollBar.get();
    if (!bar->IsScrollBarVisible())
        return false;
    int notches = WheelDelta / WHEEL_DELTA;
    if (notches == 0)
        notches = WheelDelta > 0 ? 1 : -1;
    bar->SetPosition(bar->GetPosition() - notches * 3 * bar->LineStep());
    return true;
}

void TScrollingWinControl::WMHScroll(TWMScroll Message)
{
    if (Message.ScrollBar())
        TWinControl::Dispatch(Message);
    else
        FHorzScrollBar->ScrollMessage(Message);
}

void TScrollingWinControl::WMVScroll(TWMScroll Message)
{
    if (Message.ScrollBar())
        TWinControl::Dispatch(Message);
    else
        FVertScrollBar->ScrollMessage(Message);
}

void TScrollingWinControl::WMSize(TWMSize Message)
{
    // The view changed: the bars' pages and the largest positions with it. A child's OnResize may
    // free this control during the realignment.
    TFreedWatch watch(this);
    TWinControl::Dispatch(Message);
    if (!watch.Freed())
        UpdateScrollBars();
}

void TScrollingWinControl::CMFocusChanged(TMessage& Message)
{
    auto* focused = reinterpret_cast<TControl*>(Message.LParam);
    if (focused && focused != this && ContainsControl(focused))
        AutoScrollInView(focused);
    TWinControl::Dispatch(Message);
}

void TScrollingWinControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_HSCROLL: WMHScroll(TWMScroll{Message}); break;
    case WM_VSCROLL: WMVScroll(TWMScroll{Message}); break;
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    case CM_FOCUSCHANGED: CMFocusChanged(Message); break;
    default: TWinControl::Dispatch(Message);
    }
}
