#include "controls/ZQScrollBar.h"

#include <cmath>

#include "base/ZQLastError.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQScrollBar, TWinControl, ZQ_NO_PROPERTIES)

TScrollInfo ZQScrollData(const UINT Mask, const int32_t Min, const int32_t Max, const UINT Page,
                         const int32_t Pos)
{
    TScrollInfo si;
    si.cbSize = sizeof(TScrollInfo);
    si.fMask = Mask;
    si.nMin = Min;
    si.nMax = Max;
    si.nPage = Page;
    si.nPos = Pos;
    si.nTrackPos = 0;
    return si;
}

TScrollInfo ZQWndScrollData(const HWND Wnd, const UINT Mask)
{
    TScrollInfo si = ZQScrollData(Mask, 0, 0, 0, 0);
    if (!GetScrollInfo(Wnd, SB_CTL, &si))
        ZQRaiseLastError("GetScrollInfo");
    return si;
}

namespace {
// Rounds to the nearest integer, halves to the even neighbour, and never below one.
int32_t StepOf(int32_t PageSize, double Share)
{
    return std::max<int32_t>(1, int32_t(std::nearbyint(PageSize * Share)));
}
} // namespace

TZQScrollBar::TZQScrollBar(TComponent* AOwner) : TWinControl(AOwner)
{
    SetControlStyle(TControlStyle{csClickEvents, csOpaque, csDoubleClicks});
}

TZQScrollBar::~TZQScrollBar() = default;

void TZQScrollBar::SetKind(TScrollBarKind Value)
{
    if (FKind == Value)
        return;
    FKind = Value;
    RecreateWnd();
}

// ---- Window ----------------------------------------------------------------------------------

void TZQScrollBar::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "SCROLLBAR");
    Params.Style |= FKind == sbHorizontal ? SBS_HORZ : SBS_VERT;
}

void TZQScrollBar::CreateWnd()
{
    TWinControl::CreateWnd();
    if (!FSavedValues) {
        ResetValues();
        return;
    }
    // Freed whatever happens: a later window starts from the reset values rather than from a
    // stash that failed once.
    std::unique_ptr<TZQMemoryStream> saved = std::move(FSavedValues);
    saved->Rewind();
    int32_t minPos = ZQStreamReadLongInt(saved.get());
    int32_t maxPos = ZQStreamReadLongInt(saved.get());
    int32_t pos = ZQStreamReadLongInt(saved.get());
    int32_t page = ZQStreamReadLongInt(saved.get());
    // The range setters take the page from CalcPageSize: the saved page has to come last.
    SetMinPosition(minPos);
    SetMaxPosition(maxPos);
    SetPosition(pos);
    SetPageSize(page);
}

void TZQScrollBar::DestroyWnd()
{
    if (!FSavedValues)
        FSavedValues = std::make_unique<TZQMemoryStream>();
    FSavedValues->Clear();
    ZQStreamWriteLongInt(FSavedValues.get(), GetMinPosition());
    ZQStreamWriteLongInt(FSavedValues.get(), GetMaxPosition());
    ZQStreamWriteLongInt(FSavedValues.get(), GetPosition());
    ZQStreamWriteLongInt(FSavedValues.get(), GetPageSize());
    TWinControl::DestroyWnd();
}

void TZQScrollBar::ResetValues()
{
    SetPosition(0);
    SetMinPosition(0);
    SetPageSize(1);
    SetMaxPosition(0);
    SetupArrows();
}

// ---- Values ----------------------------------------------------------------------------------

int32_t TZQScrollBar::GetMinPosition()
{
    return ZQWndScrollData(GetHandle(), SIF_RANGE).nMin;
}
int32_t TZQScrollBar::GetMaxPosition()
{
    return ZQWndScrollData(GetHandle(), SIF_RANGE).nMax;
}
int32_t TZQScrollBar::GetPageSize()
{
    return int32_t(ZQWndScrollData(GetHandle(), SIF_PAGE).nPage);
}
int32_t TZQScrollBar::GetPosition()
{
    return ZQWndScrollData(GetHandle(), SIF_POS).nPos;
}

void TZQScrollBar::SetMinPosition(int32_t Value)
{
    if (Value == GetMinPosition())
        return;
    SetScrollData(ZQScrollData(SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, Value, GetMaxPosition(),
                               UINT(CalcPageSize()), 0),
                  true);
}

void TZQScrollBar::SetMaxPosition(int32_t Value)
{
    if (Value == GetMaxPosition())
        return;
    SetScrollData(ZQScrollData(SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, GetMinPosition(), Value,
                               UINT(CalcPageSize()), 0),
                  true);
}

void TZQScrollBar::SetPageSize(int32_t Value)
{
    if (Value == GetPageSize())
        return;
    SetScrollData(ZQScrollData(SIF_PAGE | SIF_DISABLENOSCROLL, 0, 0, UINT(Value), 0), true);
}

void TZQScrollBar::SetPosition(int32_t Value)
{
    if (Value == GetPosition())
        return;
    SetScrollData(
        ZQScrollData(SIF_RANGE | SIF_POS | SIF_DISABLENOSCROLL, GetMinPosition(), GetMaxPosition(), 0, Value),
        true);
}

// The window clamps what it is given; only a position that really moved is reported. The arrows
// are set before the event, so that a handler sees the bar as it now is and may even free it.
void TZQScrollBar::SetScrollData(const TScrollInfo& ScrollInfo, bool Redraw)
{
    int32_t oldPos = GetPosition();
    SetScrollInfo(GetHandle(), SB_CTL, &ScrollInfo, Redraw);
    int32_t newPos = GetPosition();
    if (newPos == oldPos)
        return;
    SetupArrows();
    if (OnPositionChange)
        OnPositionChange(oldPos, newPos);
}

void TZQScrollBar::SetupArrows()
{
    int32_t pos = GetPosition();
    bool atStart = pos <= GetMinPosition();
    bool atEnd = pos >= GetMaxPosition() - GetPageSize() + 1;
    EnableScrollBar(GetHandle(), SB_CTL, CScrollArrowStates[FKind][atStart][atEnd]);
}

int32_t TZQScrollBar::CalcPageSize()
{
    if (OnCalcPageSize)
        return OnCalcPageSize();
    return FKind == sbHorizontal ? GetWidth() : GetHeight();
}

void TZQScrollBar::SetupPageSize()
{
    if (HandleAllocated())
        SetPageSize(CalcPageSize());
}

void TZQScrollBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (OnCalcPageSize) {
        TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
        return;
    }
    int oldLength = FKind == sbHorizontal ? GetWidth() : GetHeight();
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if ((FKind == sbHorizontal ? GetWidth() : GetHeight()) != oldLength)
        SetupPageSize();
}

int32_t TZQScrollBar::LineScrollAmmount()
{
    return StepOf(GetPageSize(), 0.05);
}
int32_t TZQScrollBar::PageScrollAmmount()
{
    return StepOf(GetPageSize(), 0.95);
}

// ---- Messages --------------------------------------------------------------------------------

// Scroll codes and the position each asks for, starting from P = Position:
//
//   code                             new position
//   -------------------------------  -----------------------------------------------
//   SB_LINEUP / SB_LINEDOWN          P -/+ LineScrollAmmount
//   SB_PAGEUP / SB_PAGEDOWN          P -/+ PageScrollAmmount
//   SB_THUMBPOSITION, SB_THUMBTRACK  the track position, read in full 32 bits
//   SB_TOP / SB_BOTTOM               MinPosition / MaxPosition (the window clamps)
//   anything else (SB_ENDSCROLL)     P
void TZQScrollBar::HandleScroll(TWMScroll Message)
{
    int32_t p = GetPosition();
    switch (Message.ScrollCode()) {
    case SB_LINEUP: p -= LineScrollAmmount(); break;
    case SB_LINEDOWN: p += LineScrollAmmount(); break;
    case SB_PAGEUP: p -= PageScrollAmmount(); break;
    case SB_PAGEDOWN: p += PageScrollAmmount(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = ZQWndScrollData(GetHandle(), SIF_TRACKPOS).nTrackPos; break;
    case SB_TOP: p = GetMinPosition(); break;
    case SB_BOTTOM: p = GetMaxPosition(); break;
    default: break;
    }
    Message.Result = 0;
    SetPosition(p);
}

void TZQScrollBar::CNHScroll(TWMScroll Message)
{
    HandleScroll(Message);
}
void TZQScrollBar::CNVScroll(TWMScroll Message)
{
    HandleScroll(Message);
}

// The bar colours itself: the request goes to its own window procedure, and the answer the
// parent would give is not used.
void TZQScrollBar::CNCtlColorScrollBar(TMessage& Message)
{
    if (HandleAllocated())
        CallWindowProc(FDefWndProc, GetHandleNoCreate(), Message.Msg, Message.WParam, Message.LParam);
}

// A bar that has just become visible draws thumb and arrows from the values it had while hidden;
// moving the position away and back makes it take them up. Nothing is reported for that.
void TZQScrollBar::CMShowingChanged(TMessage& Message)
{
    TWinControl::Dispatch(Message);
    if (!HandleAllocated() || !GetShowing())
        return;
    int32_t p = GetPosition();
    for (int32_t pos : {p + 1, p}) {
        TScrollInfo si = ZQScrollData(SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, pos);
        SetScrollInfo(GetHandleNoCreate(), SB_CTL, &si, FALSE);
        SetupArrows();
    }
}

void TZQScrollBar::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_HSCROLL: CNHScroll(TWMScroll{Message}); break;
    case CN_VSCROLL: CNVScroll(TWMScroll{Message}); break;
    case CN_CTLCOLORSCROLLBAR: CNCtlColorScrollBar(Message); break;
    case CM_SHOWINGCHANGED: CMShowingChanged(Message); break;
    default: TWinControl::Dispatch(Message);
    }
}
