#include "gdictrls/ZQColorBrushPopupWindow.h"

#include <algorithm>

#include "base/ZQRangeUtils.h"
#include "gdictrls/ZQColorBrushPicker.h"
#include "gdictrls/ZQImmediateDraw.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQColorBrushPopupWindow, TCustomControl, ZQ_NO_PROPERTIES)

namespace {
constexpr int32_t CColumnsWithoutPicker = 4;

int32_t ClampToInt(int64_t V, int64_t Lo, int64_t Hi)
{
    return int32_t(std::clamp(V, Lo, Hi));
}

// One axis of the cell layout: Count cells share Extent pixels, the first Extent mod Count cells
// one pixel wider. Answers the start and end of cell Index.
std::pair<int64_t, int64_t> CellSpan(int64_t Extent, int64_t Count, int64_t Index)
{
    int64_t size = Extent / Count, rest = Extent % Count;
    int64_t start = size * Index + std::min(rest, Index);
    return {start, start + size + (Index < rest ? 1 : 0)};
}

// The cells of one axis that have a pixel at all: the rest are empty and need no drawing.
int64_t NonEmptyCells(int64_t Extent, int64_t Count)
{
    return Extent / Count > 0 ? Count : Extent % Count;
}
} // namespace

// The picker makes itself the parent once the popup is fully built (OpenPopupWindow): a window
// made during construction would be sized by this class's square count, not the descendant's.
TZQColorBrushPopupWindow::TZQColorBrushPopupWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    TZQColorBrushPicker* picker = ColorBrushPicker();
    SetColor(picker ? picker->GetColor() : clBtnFace);
}

TZQColorBrushPicker* TZQColorBrushPopupWindow::ColorBrushPicker() const
{
    return dynamic_cast<TZQColorBrushPicker*>(GetOwner());
}

int32_t TZQColorBrushPopupWindow::SquareSize() const
{
    TZQColorBrushPicker* picker = ColorBrushPicker();
    return picker ? picker->GetSquareSize() : 0;
}

int32_t TZQColorBrushPopupWindow::Columns() const
{
    TZQColorBrushPicker* picker = ColorBrushPicker();
    return std::max(1, picker ? picker->GetColumnCount() : CColumnsWithoutPicker);
}

int32_t TZQColorBrushPopupWindow::DrawHeight() const
{
    // Without a window the bounds stand in for the client area, so that asking never creates one.
    return HandleAllocated() ? GetClientHeight() : GetHeight();
}

int64_t TZQColorBrushPopupWindow::LayoutFrame() const
{
    // A margin wider than the screen (or negative, from a form file) would only push the squares
    // out of every window; it is kept to what a window can show.
    int64_t screen = std::max(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return std::clamp<int64_t>(FrameWidth(), 0, screen);
}

int32_t TZQColorBrushPopupWindow::Rows() const
{
    int32_t count = SquareCount(), columns = Columns();
    return count / columns + (count % columns > 0 ? 1 : 0);
}

TRect TZQColorBrushPopupWindow::RectOfIndex(int32_t Index) const
{
    if (Index < 0 || Index >= SquareCount())
        return TRect{0, 0, 0, 0};
    int64_t frame = LayoutFrame(), columns = Columns(), rows = Rows();
    int64_t width = HandleAllocated() ? GetClientWidth() : GetWidth();
    int64_t drawWidth = std::max<int64_t>(0, width - 2 * frame);
    int64_t drawHeight = std::max<int64_t>(0, int64_t(DrawHeight()) - 2 * frame);
    auto [left, right] = CellSpan(drawWidth, columns, Index % columns);
    auto [top, bottom] = CellSpan(drawHeight, rows, (Index / columns) % rows);
    constexpr int64_t lo = INT32_MIN, hi = INT32_MAX;
    return TRect{ClampToInt(left + frame, lo, hi), ClampToInt(top + frame, lo, hi),
                 ClampToInt(right + frame, lo, hi), ClampToInt(bottom + frame, lo, hi)};
}

int32_t TZQColorBrushPopupWindow::IndexOfPoint(int X, int Y) const
{
    int32_t count = SquareCount();
    if (count <= 0)
        return -1;
    // Cells grow with their index along each axis, so the column and the row are found on their
    // own; the lowest index whose cell holds the point is then the only one.
    int64_t columns = Columns();
    // Empty cells (of a count too large for the window) lie at the far end, past every pixel.
    for (int64_t col = 0; col < std::min<int64_t>(columns, count); ++col) {
        TRect c = RectOfIndex(int32_t(col));
        if (c.left > X || c.left == c.right)
            break;
        if (X >= c.right)
            continue;
        for (int64_t i = col; i < count; i += columns) {
            TRect r = RectOfIndex(int32_t(i));
            if (Y >= r.top && Y < r.bottom)
                return int32_t(i);
            if (r.top > Y || r.top == r.bottom)
                break;
        }
    }
    return -1;
}

bool TZQColorBrushPopupWindow::FindIndexOfPoint(int X, int Y, int32_t& Index) const
{
    Index = IndexOfPoint(X, Y);
    return Index >= 0 && Index < SquareCount();
}

void TZQColorBrushPopupWindow::SetHotTrackIdx(int32_t Index)
{
    if (Index == FHotTrackIdx)
        return;
    DrawFrame(FHotTrackIdx, false);
    FHotTrackIdx = Index;
    DrawFrame(FHotTrackIdx, true);
}

void TZQColorBrushPopupWindow::MoveHotTrackIdx(int32_t Delta)
{
    int64_t target = int64_t(FHotTrackIdx) + Delta;
    SetHotTrackIdx(ZQBoundedInt(ClampToInt(target, INT32_MIN, INT32_MAX), 0, SquareCount() - 1, true));
}

void TZQColorBrushPopupWindow::DrawFrame(int32_t Index, bool Hot)
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed() || Index < 0 || Index >= SquareCount())
        return;
    RECT r = RectOfIndex(Index);
    DrawEdge(GetCanvas()->GetHandle(), &r, Hot && FHotTrack ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT);
}

void TZQColorBrushPopupWindow::DrawSquare(int32_t Index)
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed() || Index < 0 || Index >= SquareCount())
        return;
    TRect r = RectOfIndex(Index);
    InflateRect(&r, -2, -2);
    FillSquare(r, Index);
}

void TZQColorBrushPopupWindow::DrawBackGround()
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed())
        return;
    GetCanvas()->GetBrush()->SetStyle(bsSolid);
    GetCanvas()->GetBrush()->SetColor(GetColor());
    GetCanvas()->FillRect(GetClientRect());
}

void TZQColorBrushPopupWindow::Close()
{
    if (TZQColorBrushPicker* picker = ColorBrushPicker())
        picker->ClosePopupWindow();
    else
        Release();
}

void TZQColorBrushPopupWindow::Release()
{
    if (HandleAllocated())
        PostMessage(GetHandle(), CM_RELEASE, 0, 0);
    else
        delete this; // no window, so no message of ours is being handled
}

void TZQColorBrushPopupWindow::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    Params.Style |= WS_POPUP | WS_DLGFRAME;
    Params.Style &= ~(WS_CHILD | WS_VISIBLE);
    TZQColorBrushPicker* picker = ColorBrushPicker();
    if (!picker || !picker->GetParent())
        return;
    // Sizes are worked out wide and kept to the screen, so that extreme square sizes, column or
    // square counts read from a form file cannot ask for a huge window.
    int64_t screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    int64_t squares = std::min(SquareCount(), Columns());
    int64_t width = squares * SquareSize() + 2 * LayoutFrame();
    int64_t height = int64_t(Rows()) * SquareSize() + 2 * LayoutFrame() + ExtraPopupHeight();
    Params.Width = ClampToInt(width, 0, screenW);
    Params.Height = ClampToInt(height, 0, screenH);
    // Below the picker's lower left corner, or above the picker when the screen ends first.
    TPoint p = picker->GetParent()->ClientToScreen(
        TPoint{picker->GetLeft(),
               ClampToInt(int64_t(picker->GetTop()) + picker->GetHeight(), INT32_MIN, INT32_MAX)});
    Params.X = p.x;
    Params.Y = screenH < int64_t(p.y) + Params.Height
                   ? ClampToInt(int64_t(p.y) - Params.Height - picker->GetHeight(), INT32_MIN, INT32_MAX)
                   : p.y;
}

void TZQColorBrushPopupWindow::Paint()
{
    TCustomControl::Paint();
    // Only the cells that have pixels are drawn: a huge count or column count from a form file
    // leaves most cells empty, and looping over those would stall the paint.
    int64_t count = SquareCount();
    if (count <= 0)
        return;
    int64_t frame = LayoutFrame(), columns = Columns();
    int64_t width = std::max<int64_t>(0, int64_t(GetClientWidth()) - 2 * frame);
    int64_t height = std::max<int64_t>(0, int64_t(DrawHeight()) - 2 * frame);
    int64_t cols = NonEmptyCells(width, columns), rows = NonEmptyCells(height, Rows());
    for (int64_t row = 0; row < rows; ++row)
        for (int64_t col = 0; col < cols && row * columns + col < count; ++col) {
            auto i = int32_t(row * columns + col);
            DrawFrame(i, false);
            DrawSquare(i);
        }
}

void TZQColorBrushPopupWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch alive(this);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    int32_t index;
    if (!alive.Freed() && FindIndexOfPoint(X, Y, index))
        SelectIndex(index);
}

void TZQColorBrushPopupWindow::MouseMove(TShiftState, int X, int Y)
{
    SetHotTrackIdx(IndexOfPoint(X, Y));
}

// Keys with no shift key held:
//   Enter   SelectIndex(hot square)      key -> 0
//   Escape  Close                        key unchanged
//   Left    hot square - 1               key -> 0
//   Up      hot square - Columns         key -> 0
//   Right   hot square + 1               key -> 0
//   Down    hot square + Columns         key -> 0
// The inherited handling (OnKeyDown) follows in every case.
void TZQColorBrushPopupWindow::KeyDown(Word& Key, TShiftState Shift)
{
    TFreedWatch alive(this);
    if (Shift.Empty()) {
        switch (Key) {
        case VK_RETURN:
            SelectIndex(FHotTrackIdx);
            Key = 0;
            break;
        case VK_ESCAPE: Close(); break;
        case VK_LEFT:
            MoveHotTrackIdx(-1);
            Key = 0;
            break;
        case VK_UP:
            MoveHotTrackIdx(-Columns());
            Key = 0;
            break;
        case VK_RIGHT:
            MoveHotTrackIdx(1);
            Key = 0;
            break;
        case VK_DOWN:
            MoveHotTrackIdx(Columns());
            Key = 0;
            break;
        }
    }
    if (!alive.Freed())
        TCustomControl::KeyDown(Key, Shift);
}

void TZQColorBrushPopupWindow::CMRelease(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    delete this;
}

void TZQColorBrushPopupWindow::CMMouseLeave(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    SetHotTrackIdx(-1);
}

void TZQColorBrushPopupWindow::WMMouseActivate(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    Message.Result = MA_NOACTIVATE;
}

void TZQColorBrushPopupWindow::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_RELEASE: CMRelease(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case WM_MOUSEACTIVATE: WMMouseActivate(Message); break;
    default: TCustomControl::Dispatch(Message);
    }
}
