/*
 * Shows the controls that a bar hands over in a popup window below a chevron button. Click creates
 * the popup, whose constructor takes the controls from the bar and lays them out in rows; the
 * button then places it and shows it. HidePopupWindow gives the controls back to the bar before it
 * releases the popup. The popup itself closes by asking the bar, when it loses the focus or gets a
 * cancel message. Its deletion waits until no message of its window is still being handled.
 */
#include "controls/ZQChevron.h"

#include "base/ZQDrawing.h"
#include "base/ZQDropArrow.h"
#include "controls/ZQMessages.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

ZQ_IMPLEMENT_CLASS(TZQChevronBtn, TZQGraphicBtnBase, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TChevronCtrlsPopup, TCustomControl, ZQ_NO_PROPERTIES)

namespace {
// One chevron: a wedge pointing right, 4 columns wide and 5 rows high, in strokes 2 pixels long.
void DrawChevron(TCanvas* Canvas, int X, int Y)
{
    // The column goes X, X+1, X+2, X+1, X over the five rows. LineTo leaves out its end point, so
    // c + 2 paints two pixels.
    for (int i = 0; i <= 4; ++i) {
        int c = i <= 2 ? X + i : X + 4 - i;
        Canvas->MoveTo(c, Y + i);
        Canvas->LineTo(c + 2, Y + i);
    }
}
} // namespace

// ---- Button ----------------------------------------------------------------------------------

TZQChevronBtn::TZQChevronBtn(TComponent* AOwner)
    : TZQGraphicBtnBase(AOwner, TZQInnerRaisedFrameProperties::StaticClass())
{
    FBar = ZQFindOwnerComponent<TZQCustomCtrlBar>(AOwner);
    if (FBar)
        AfterDirectionChange(FBar->GetDirection());
}

void TZQChevronBtn::AfterDirectionChange(const TScreenDirection NewDirection)
{
    if (NewDirection == sdHorizontal) {
        SetAlign(alRight);
        SetWidth(CChevronBtnLength);
    } else {
        SetAlign(alBottom);
        SetHeight(CChevronBtnLength);
    }
}

void TZQChevronBtn::Click()
{
    if (!FBar)
        return;
    // Pumping messages can run code that frees this button, so no member may be touched after it
    // until the watch has been asked.
    TFreedWatch watch(this);
    if (FBar->HandleAllocated())
        ::SetFocus(FBar->GetHandleNoCreate());
    Application->ProcessMessages();
    if (watch.Freed())
        return;
    // The cast selects the constructor that fetches the bar's controls; the TComponent one would
    // leave the popup empty.
    if (!FPopup)
        FPopup = new TChevronCtrlsPopup(static_cast<TControl*>(this));
    Application->ProcessMessages();
    // HidePopupWindow may have run during the pumping and cleared FPopup.
    if (watch.Freed() || !FPopup)
        return;
    FPopup->PlaceScreenPos(ZQControlScreenRect(this));
    // Shown without being activated, so that opening the popup does not take the focus from the
    // bar.
    ZQShowWinControl(FPopup, SW_SHOWNA);
}

void TZQChevronBtn::HidePopupWindow()
{
    if (!FPopup)
        return;
    TChevronCtrlsPopup* popup = FPopup;
    // Cleared before the bar is called, so a nested call to this method returns at once instead of
    // releasing the popup twice.
    FPopup = nullptr;
    if (FBar)
        FBar->InsertChevronControls(popup);
    popup->Release();
}

void TZQChevronBtn::Paint()
{
    TCanvas* canvas = GetCanvas();
    TRect r = Rect(0, 0, GetWidth(), GetHeight());
    ZQFillCanvas(canvas, r, GetColor());
    bool pressed = GetMouseInside() && IsClicked();
    int offs = CDownOffs[pressed ? 1 : 0];
    if (GetMouseInside()) {
        TRect frame = r;
        PaintFrame(frame, pressed);
    }
    TPoint glyph, arrow;
    if (!FBar || FBar->GetDirection() == sdHorizontal) {
        // The two chevrons start 4 columns apart and are 4 wide, 8 in all; the arrow's box is 5 by
        // 3. In a button 20 high the arrow starts at row 20 - 7 = 13 and ends at row 15, leaving 4
        // rows below it.
        glyph = TPoint{r.left + (r.Width() - 8) / 2, 3};
        arrow = TPoint{r.left + (r.Width() - 5) / 2, r.bottom - 3 - 3 - 1};
    } else {
        glyph = TPoint{3, r.top + (r.Height() - 5) / 2};
        arrow = TPoint{r.right - 5 - 3 - 1, r.top + (r.Height() - 3) / 2};
    }
    glyph = ZQPointOffsBy(glyph, offs, offs);
    arrow = ZQPointOffsBy(arrow, offs, offs);
    canvas->GetPen()->SetColor(clBtnText);
    canvas->GetPen()->SetStyle(psSolid);
    canvas->GetPen()->SetWidth(1);
    DrawChevron(canvas, glyph.x, glyph.y);
    DrawChevron(canvas, glyph.x + 4, glyph.y);
    ZQDrawDropArrow(canvas, Rect(arrow.x, arrow.y, arrow.x + 5, arrow.y + 3), GetEnabled(), false);
}

// ---- Popup -----------------------------------------------------------------------------------

TChevronCtrlsPopup::TChevronCtrlsPopup(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse});
    SetColor(clBtnFace);
    SetVisible(false);
}

TChevronCtrlsPopup::TChevronCtrlsPopup(TControl* ChevronButton)
    : TChevronCtrlsPopup(static_cast<TComponent*>(ChevronButton))
{
    if (auto* form = ZQFindOwnerComponent<TForm>(ChevronButton))
        SetCtl3D(form->GetCtl3D());
    FBar = ZQFindOwnerComponent<TZQCustomCtrlBar>(ChevronButton);
    if (FBar) {
        // The controls must be in the popup before LayoutControls runs, because it walks the
        // popup's own children.
        FBar->RemoveChevronControls(this);
        SetShowHint(FBar->GetShowHint());
    }
    LayoutControls();
}

void TChevronCtrlsPopup::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // Assigned rather than added to, which drops the child style: a top-level popup window is not
    // clipped to the bar.
    Params.Style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
}

void TChevronCtrlsPopup::PlaceScreenPos(const TRect& Rect)
{
    SetBoundsRect(ZQCalcPopupPos(Rect, TSize{GetWidth(), GetHeight()}, 12));
}

void TChevronCtrlsPopup::LayoutControls()
{
    HandleNeeded();
    // This width is the limit at which rows wrap; the window is cut down to the rows' real extent
    // at the end.
    SetClientWidth(CChevronPopupWidth);
    SetClientHeight(CChevronPopupWidth);
    TRect r = GetClientRect();
    int w = r.Width();
    int rowHeight = 0, widest = 0, x = r.left, y = r.top;
    for (int i = 0; i < GetControlCount(); ++i) {
        TControl* c = GetControl(i);
        // Starts a new row when the control does not fit. With w = 100 and widths 60, 30 and 50,
        // the first two fill a row up to 90, the third wraps, and the popup ends up 90 wide.
        if (c->GetWidth() + x > w) {
            if (c->GetWidth() > w) {
                // The old width is kept so that CMControlListChange can restore it. Setting x to
                // the right edge makes the full width count in widest.
                FNarrowed.emplace_back(c, c->GetWidth());
                c->SetWidth(w);
                x = r.right;
            }
            y += rowHeight;
            rowHeight = 0;
            widest = std::max(widest, x);
            x = r.left;
        }
        c->SetTop(y);
        c->SetLeft(x);
        c->SetVisible(true);
        rowHeight = std::max(rowHeight, c->GetHeight());
        x += c->GetWidth();
    }
    // The loop adds a row's height only on wrapping, so the last row is added here.
    SetClientHeight(y + rowHeight);
    SetClientWidth(std::max(widest, x));
}

void TChevronCtrlsPopup::Release()
{
    // With a window and no message in progress, deletion is posted. Inside a message it is left to
    // WndProc through FReleasePending, and without a window nothing can be in progress there, so
    // the object goes at once.
    SetVisible(false);
    if (HandleAllocated() && FDispatchDepth == 0)
        PostMessage(GetHandleNoCreate(), CM_RELEASE, 0, 0);
    else if (HandleAllocated())
        FReleasePending = true;
    else
        delete this;
}

void TChevronCtrlsPopup::WndProc(TMessage& Message)
{
    // Counts nested messages: one sent from within a handler raises the depth to 2, and deleting
    // at its end would leave the outer handler running on a freed object.
    ++FDispatchDepth;
    try {
        TCustomControl::WndProc(Message);
    } catch (...) {
        --FDispatchDepth;
        throw;
    }
    // Freed only once the outermost message of the popup is done with it.
    if (--FDispatchDepth == 0 && FReleasePending)
        delete this;
}

void TChevronCtrlsPopup::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_CANCELMODE: CMCancelMode(Message); break;
    case WM_CANCELMODE: WMCancelMode(Message); break;
    case WM_MOUSEACTIVATE: WMMouseActivate(Message); break;
    case WM_KILLFOCUS: WMKillFocus(TWMKillFocus{Message}); break;
    case UM_HIDEPOPUPWINDOW: UMHidePopupWindow(Message); break;
    case CM_CONTROLCHANGE: CMControlListChange(Message); break;
    // Only sets the flag; WndProc deletes the popup after this call has returned.
    case CM_RELEASE: FReleasePending = true; break;
    default: TCustomControl::Dispatch(Message);
    }
}

void TChevronCtrlsPopup::CMCancelMode(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    if (FBar)
        FBar->AsyncHidePopupWindow();
}

void TChevronCtrlsPopup::WMCancelMode(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    if (FBar)
        FBar->AsyncHidePopupWindow();
}

void TChevronCtrlsPopup::WMMouseActivate(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    // Set after the base call so that the base cannot overwrite it. The click still reaches the
    // popup, but does not activate it.
    Message.Result = MA_NOACTIVATE;
}

// Setting the focus on a control inside the popup activates the popup's window first: the bar
// loses the focus to the popup (which it lets pass) and the popup then loses it on. Focus that
// goes on anywhere but back to the bar closes the popup as the bar would have.
void TChevronCtrlsPopup::WMKillFocus(TWMKillFocus Message)
{
    TCustomControl::Dispatch(Message);
    if (FBar && FBar->HandleAllocated() && Message.FocusedWnd() != FBar->GetHandleNoCreate())
        FBar->AsyncHidePopupWindow();
}

void TChevronCtrlsPopup::UMHidePopupWindow(TMessage&)
{
    if (FBar)
        FBar->HidePopupWindow();
}

void TChevronCtrlsPopup::CMControlListChange(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    // A zero LParam reports a child being removed; insertions need nothing here.
    if (Message.LParam != 0)
        return;
    // A child leaving the popup gets back the width the layout took from it.
    auto* c = reinterpret_cast<TControl*>(Message.WParam);
    if (!c || c->IsDestroying())
        return;
    for (auto it = FNarrowed.begin(); it != FNarrowed.end(); ++it)
        if (it->first == c) {
            int width = it->second;
            // The width is copied first because erasing invalidates the iterator, which is also
            // why the loop ends here.
            FNarrowed.erase(it);
            c->SetWidth(width);
            break;
        }
}
