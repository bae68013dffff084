// The EDIT class's mouse: clicks place the caret, drags select (scrolling while the pointer is
// past an edge), double clicks select a word, the wheel scrolls a multi-line edit.
#include <algorithm>

#include "platform/win/EditState.h"

namespace {
// While a drag is outside the text, the edit keeps scrolling at this pace.
constexpr UINT DragScrollMs = 50;

void StartDragTimer(TEditState& S)
{
    if (!S.DragTimer)
        S.DragTimer = SetTimer(S.Wnd, EditDragTimerId, DragScrollMs, nullptr) != 0;
}

void StopDragTimer(TEditState& S)
{
    if (S.DragTimer)
        KillTimer(S.Wnd, EditDragTimerId);
    S.DragTimer = false;
}

// Extends the selection to Pt; past an edge of the text it first scrolls one step that way.
void DragTo(TEditState& S, POINT Pt)
{
    const RECT& fr = S.FormatRect;
    int lh = EditLineHeight(S);
    int textBottom = S.Text.MultiLine() ? fr.top + EditVisibleRows(S) * lh : fr.top + lh;
    int dx = Pt.x < fr.left ? -1 : Pt.x >= fr.right ? 1 : 0;
    int dy = !S.Text.MultiLine() ? 0 : Pt.y < fr.top ? -1 : Pt.y >= textBottom ? 1 : 0;
    if (dx || dy) {
        EditScrollTo(S, S.TopRow + dy, S.XOffset + dx * std::max<int>(1, S.Metrics.tmAveCharWidth));
        StartDragTimer(S);
    } else {
        StopDragTimer(S);
    }
    POINT inside{std::clamp<LONG>(Pt.x, fr.left, std::max(fr.left, fr.right - 1)),
                 std::clamp<LONG>(Pt.y, fr.top, std::max(fr.top, textBottom - 1))};
    bool atEnd = false;
    int pos = EditPointToPos(S, inside, &atEnd, nullptr);
    if (pos == S.Text.Caret() && atEnd == S.CaretAtRowEnd)
        return;
    TEditShown before = EditShown(S);
    S.Text.Select(S.Text.Anchor(), pos);
    S.CaretAtRowEnd = atEnd;
    EditInvalidateChange(S, before, 0, -1);
}
} // namespace

TEditState* EditFocusForClick(HWND Wnd)
{
    if (!IsWindowEnabled(Wnd))
        return nullptr;
    if (GetFocus() != Wnd)
        SetFocus(Wnd);
    // Taking the focus runs the parent's code, which may do anything to the edit.
    return EditStateOf(Wnd);
}

void EditMouseDown(HWND Wnd, POINT Pt, WPARAM Keys)
{
    TEditState* s = EditFocusForClick(Wnd);
    if (!s)
        return;
    bool atEnd = false;
    int pos = EditPointToPos(*s, Pt, &atEnd, nullptr);
    s->GoalX = -1;
    EditMoveCaret(*s, pos, (Keys & MK_SHIFT) != 0, atEnd);
    s->Dragging = true;
    SetCapture(Wnd);
}

void EditMouseMove(TEditState& S, POINT Pt)
{
    if (S.Dragging)
        DragTo(S, Pt);
}

void EditMouseUp(TEditState& S)
{
    bool had = S.Dragging;
    EditStopDrag(S);
    if (had && GetCapture() == S.Wnd)
        ReleaseCapture();
}

void EditStopDrag(TEditState& S)
{
    S.Dragging = false;
    StopDragTimer(S);
}

void EditDragTick(TEditState& S)
{
    if (!S.Dragging) {
        StopDragTimer(S);
        return;
    }
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(S.Wnd, &p);
    DragTo(S, p);
}

void EditDoubleClick(TEditState& S, POINT Pt)
{
    int pos = EditPointToPos(S, Pt, nullptr, nullptr);
    TEditRange w = S.Text.WordAt(pos);
    S.Text.Select(w.Start, w.Start);
    EditMoveCaret(S, w.End, true);
}

bool EditWheel(TEditState& S, int Delta)
{
    if (!S.Text.MultiLine())
        return false;
    // Three rows a notch; smaller deltas add up until they make a notch.
    S.WheelRest += Delta;
    int notches = S.WheelRest / WHEEL_DELTA;
    S.WheelRest -= notches * WHEEL_DELTA;
    if (notches == 0)
        return true;
    if (EditNotify(S, EN_VSCROLL))
        EditScrollTo(S, S.TopRow - 3 * notches, S.XOffset);
    return true;
}
