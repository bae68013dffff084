/*
 * Draws the selection handles and the rubber band as small child windows of the designed form and
 * reports drags of a handle as screen points. TGrabHandles::Show gives each shown control eight
 * handles and copies its own callbacks into new ones, so these must be set before the first Show.
 * A handle passes press, moves and release on and changes no bounds itself.
 */
#include "apps/designer/GrabHandles.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Forms.h"

#include <iterator>

namespace {

// A one-pixel edge of the rubber band.
class TBandEdge : public TCustomControl
{
public:
    TBandEdge() : TCustomControl(nullptr) {}

protected:
    void Paint() override
    {
        GetCanvas()->GetBrush()->SetColor(clBlack);
        GetCanvas()->FillRect(GetClientRect());
    }
};

// The place of a handle on the edges of R (in its parent's coordinates).
TRect HandleRect(const TRect& R, int Edges)
{
    // A corner names one edge per axis, a middle handle leaves one axis at the centre: for {10,
    // 20, 110, 60}, geTop gives the point (60, 20) and the square starts at (57, 17).
    int x = Edges & geLeft ? R.left : Edges & geRight ? R.right : (R.left + R.right) / 2;
    int y = Edges & geTop ? R.top : Edges & geBottom ? R.bottom : (R.top + R.bottom) / 2;
    return Bounds(x - GrabHandleSize / 2, y - GrabHandleSize / 2, GrabHandleSize, GrabHandleSize);
}

// The order must stay fixed: Show finds the control of handle i as i / 8 and moves reused handles
// by this order without resetting their edges.
const int AllEdges[] = {geLeft | geTop,     geTop,    geRight | geTop,   geRight,
                        geRight | geBottom, geBottom, geLeft | geBottom, geLeft};

} // namespace

TGrabHandle::TGrabHandle(TControl* ATarget, int AEdges, bool AActive)
    : TCustomControl(nullptr), FTarget(ATarget), FEdges(AEdges), FActive(AActive)
{
    int cursor = crDefault;
    if (FActive) {
        bool horz = FEdges & (geLeft | geRight), vert = FEdges & (geTop | geBottom);
        bool falling = (FEdges & geLeft && FEdges & geTop) || (FEdges & geRight && FEdges & geBottom);
        cursor = horz && vert ? (falling ? crSizeNWSE : crSizeNESW) : horz ? crSizeWE : crSizeNS;
    }
    SetCursor(TCursor(cursor));
}

void TGrabHandle::Paint()
{
    GetCanvas()->GetBrush()->SetColor(FActive ? clBlack : clGray);
    GetCanvas()->FillRect(GetClientRect());
}

void TGrabHandle::MouseDown(TMouseButton Button, TShiftState, int X, int Y)
{
    // An inactive handle never sets FDragging, so its moves and releases report nothing either.
    if (Button != mbLeft || !FActive)
        return;
    FDragging = true;
    // Screen points, because the handle itself moves during the drag and its client coordinates
    // move with it.
    if (OnDragStart)
        OnDragStart(this, ClientToScreen(TPoint{X, Y}));
}

void TGrabHandle::MouseMove(TShiftState, int X, int Y)
{
    if (FDragging && OnDragMove)
        OnDragMove(this, ClientToScreen(TPoint{X, Y}));
}

void TGrabHandle::MouseUp(TMouseButton Button, TShiftState, int X, int Y)
{
    if (Button != mbLeft || !FDragging)
        return;
    FDragging = false;
    if (OnDragEnd)
        OnDragEnd(this, ClientToScreen(TPoint{X, Y})); // may free this handle
}

void TGrabHandles::Clear()
{
    for (TGrabHandle* h : FHandles)
        delete h;
    FHandles.clear();
}

void TGrabHandles::Show(TForm* Form, const std::vector<TControl*>& Controls)
{
    std::vector<TControl*> shown;
    for (TControl* c : Controls)
        if (c != Form && c->GetParent())
            shown.push_back(c);
    // The same controls: the handles only move, so that a handle being dragged stays alive.
    bool same = FHandles.size() == shown.size() * std::size(AllEdges);
    // The equal counts keep i / 8 within shown: 16 handles need two controls.
    for (size_t i = 0; same && i < FHandles.size(); ++i)
        same = FHandles[i]->GetTarget() == shown[i / std::size(AllEdges)];
    if (!same)
        Clear();
    bool active = shown.size() == 1;
    size_t next = 0;
    for (TControl* c : shown) {
        // Bounds are relative to the parent, which may be a nested container, while the handles
        // are children of the form.
        TPoint origin = Form->ScreenToClient(c->GetParent()->ClientToScreen(TPoint{0, 0}));
        TRect r = c->GetBoundsRect();
        OffsetRect(&r, origin.x, origin.y);
        for (int edges : AllEdges) {
            TGrabHandle* h = same ? FHandles[next++] : nullptr;
            if (!h) {
                h = new TGrabHandle(c, edges, active);
                h->OnDragStart = OnDragStart;
                h->OnDragMove = OnDragMove;
                h->OnDragEnd = OnDragEnd;
                h->SetParent(Form);
                FHandles.push_back(h);
            }
            h->SetBoundsRect(HandleRect(r, edges));
            h->BringToFront();
        }
    }
}

void TGrabHandles::ShowBand(TForm* Form, const TRect& Rect)
{
    for (TCustomControl* e : FBand)
        delete e;
    FBand.clear();
    if (Rect.Width() <= 0 || Rect.Height() <= 0 || !Form)
        return;
    // Right and bottom lie outside a rectangle, hence the - 1: {10, 10, 50, 30} gets its right
    // edge at x 49. Four thin windows leave the middle uncovered.
    TRect sides[] = {{Rect.left, Rect.top, Rect.right, Rect.top + 1},
                     {Rect.left, Rect.bottom - 1, Rect.right, Rect.bottom},
                     {Rect.left, Rect.top, Rect.left + 1, Rect.bottom},
                     {Rect.right - 1, Rect.top, Rect.right, Rect.bottom}};
    for (const TRect& s : sides) {
        auto* e = new TBandEdge;
        e->SetBoundsRect(s);
        e->SetParent(Form);
        e->BringToFront();
        FBand.push_back(e);
    }
}
