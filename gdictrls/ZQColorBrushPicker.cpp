/*
 * Runs the drop-down button behaviour shared by the pickers: pressed and hover state, painting,
 * and the life of the popup. Mouse messages set FPressed and FMouseInside; DownOffs combines them
 * into a one-pixel shift of panel and arrow, and RedrawFrame into swapped bevels. FPopupWindow is
 * the open popup or null, and it is cleared before the popup is released, so a popup waiting for
 * its release message no longer counts as open. Handlers that can run user code hold a TFreedWatch
 * and stop if the picker has gone.
 */
#include "gdictrls/ZQColorBrushPicker.h"

#include <algorithm>

#include "base/ZQCtlUtils.h"
#include "base/ZQDrawing.h"
#include "base/ZQDropArrow.h"
#include "gdictrls/ZQColorBrushPopupWindow.h"
#include "gdictrls/ZQImmediateDraw.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQColorBrushPicker, TZQFramedWinControl, ZQ_NO_PROPERTIES)

namespace {
constexpr int32_t CMinSquareSize = 15;
constexpr int32_t CPanelInset = 5;
constexpr int32_t CArrowWidth = 6, CArrowHeight = 3;

int32_t ClampToInt(int64_t V)
{
    return int32_t(std::clamp<int64_t>(V, INT32_MIN, INT32_MAX));
}

TBevelCut PressedCut(TBevelCut Cut)
{
    return Cut == bvRaised ? bvLowered : Cut;
}
} // namespace

TZQColorBrushPicker::TZQColorBrushPicker(TComponent* AOwner)
    : TZQFramedWinControl(AOwner, TZQInnerRaisedFrameProperties::StaticClass())
{
    SetWidth(40);
    SetHeight(25);
    SetTabStop(true);
    // The resting bevels are kept so that RedrawFrame can restore them after a press.
    FSavedInnerFrame = GetFrame()->GetInnerFrame();
    FSavedOuterFrame = GetFrame()->GetOuterFrame();
}

TZQColorBrushPicker::~TZQColorBrushPicker()
{
    // Popups refer back to this picker through their owner, so they go while this part of it still
    // exists.
    FreePopupWindows();
}

TZQControlFrameClass TZQColorBrushPicker::FrameClass() const
{
    return TZQInnerRaisedFrameProperties::StaticClass();
}

String TZQColorBrushPicker::GetAbout() const
{
    return ZQAboutText();
}

void TZQColorBrushPicker::SetSquareSize(int32_t Value)
{
    // A rejected value leaves the old size in place: 14 is ignored, 15 is taken.
    if (Value != FSquareSize && Value >= CMinSquareSize)
        FSquareSize = Value;
}

void TZQColorBrushPicker::SetColumnCount(int32_t Value)
{
    if (Value != FColumnCount && Value >= 1)
        FColumnCount = Value;
}

void TZQColorBrushPicker::SetDropBtnWidth(int32_t Value)
{
    if (Value == FDropBtnWidth)
        return;
    FDropBtnWidth = Value;
    Invalidate();
}

// ---- Popup -----------------------------------------------------------------------------------

void TZQColorBrushPicker::OpenPopupWindow()
{
    if (FPopupWindow)
        return;
    TClass popupClass = PopupWindowCreateclass();
    if (!popupClass || !popupClass->Create)
        return;
    auto* popup = dynamic_cast<TZQColorBrushPopupWindow*>(popupClass->Create(this));
    if (!popup)
        return;
    // Stored before SetParent, which creates and shows the window, so code running meanwhile
    // already sees the popup as open and a nested call returns at the top.
    FPopupWindow = popup;
    // Visible by default: with the picker showing, the popup window is made now, placed by its
    // CreateParams, and shown without taking the activation.
    popup->SetParent(this);
}

void TZQColorBrushPicker::DestroyPopupWindow()
{
    if (!FPopupWindow)
        return;
    TZQColorBrushPopupWindow* popup = FPopupWindow;
    // Cleared first because Release deletes a popup without a window on the spot. It also makes a
    // second close find null, so the popup is not released twice.
    FPopupWindow = nullptr;
    popup->Release();
}

void TZQColorBrushPicker::ClosePopupWindow()
{
    if (!FPopupWindow)
        return;
    DestroyPopupWindow();
    // Reset before CalcPanelRect, which reads it through DownOffs: the frame is drawn at the
    // unpressed position with its outer ring wiped.
    FMouseInside = false;
    DrawPanelFrame(CalcPanelRect());
}

void TZQColorBrushPicker::FreePopupWindows()
{
    FPopupWindow = nullptr;
    // Deleting a component removes it from its owner's list, so counting down keeps the remaining
    // indexes valid.
    for (int i = GetComponentCount() - 1; i >= 0; --i)
        if (auto* popup = dynamic_cast<TZQColorBrushPopupWindow*>(GetComponent(i)))
            delete popup;
}

// ---- Geometry and drawing --------------------------------------------------------------------

TRect TZQColorBrushPicker::CalcPanelRect() const
{
    TRect r = GetClientRect();
    int32_t offs = DownOffs();
    // For a 60 by 30 client area and a 17 pixel button, the resting panel is 5, 5, 35, 25, the
    // right edge being 60 - 5 - (17 + 3). Pressed with the pointer inside, it is 6, 6, 36, 26. The
    // sum is done in 64 bits because DropBtnWidth accepts any integer.
    return TRect{r.left + CPanelInset + offs, r.top + CPanelInset + offs,
                 ClampToInt(int64_t(r.right) - CPanelInset + offs - (int64_t(FDropBtnWidth) + 3)),
                 r.bottom - CPanelInset + offs};
}

void TZQColorBrushPicker::DrawBackGround()
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed())
        return;
    TRect r = GetClientRect();
    InflateRect(&r, -2, -2);
    GetCanvas()->GetBrush()->SetStyle(bsSolid);
    GetCanvas()->GetBrush()->SetColor(GetColor());
    GetCanvas()->FillRect(r);
}

void TZQColorBrushPicker::DrawFocusRect()
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed())
        return;
    TRect r = GetClientRect();
    InflateRect(&r, -1, -1);
    ZQDrawFocusRect(GetCanvas(), r, Focused(), GetColor());
}

void TZQColorBrushPicker::DrawPanelFrame(const TRect& Rect)
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed())
        return;
    TBrush* brush = GetCanvas()->GetBrush();
    brush->SetStyle(bsSolid);
    brush->SetColor(clBlack);
    TRect r = Rect;
    // Both rings lie outside Rect, one and two pixels out, so DrawPanel can fill Rect without
    // covering them.
    InflateRect(&r, 1, 1);
    GetCanvas()->FrameRect(r);
    // The outer ring shows the pointer over the picker; otherwise it is wiped in the colour.
    brush->SetColor(FMouseInside && FHighlightOnMouseEnter ? clBlack : GetColor());
    InflateRect(&r, 1, 1);
    GetCanvas()->FrameRect(r);
}

void TZQColorBrushPicker::RedrawFrame()
{
    TZQControlFrameProperties* frame = GetFrame();
    if (FPressed && FMouseInside) {
        // Inner and outer bevels trade places and raised turns to lowered: a resting inner
        // bvRaised and outer bvNone become inner bvNone and outer bvLowered.
        frame->SetInnerFrame(PressedCut(FSavedOuterFrame));
        frame->SetOuterFrame(PressedCut(FSavedInnerFrame));
    } else {
        frame->SetInnerFrame(FSavedInnerFrame);
        frame->SetOuterFrame(FSavedOuterFrame);
    }
}

void TZQColorBrushPicker::Paint()
{
    TZQFramedWinControl::Paint();
    DrawFocusRect();
    TRect r = GetClientRect();
    r.top += 2;
    r.bottom -= 2;
    // With a client width of 60 and a 17 pixel button, the shadow line is at 43 and the highlight
    // at 44, which together look like a groove.
    int32_t x = ClampToInt(int64_t(r.right) - FDropBtnWidth);
    TCanvas* canvas = GetCanvas();
    TPen* pen = canvas->GetPen();
    pen->SetWidth(1);
    pen->SetStyle(psSolid);
    pen->SetColor(clBtnShadow);
    canvas->MoveTo(x, r.top);
    canvas->LineTo(x, r.bottom);
    pen->SetColor(clBtnHighlight);
    canvas->MoveTo(x + 1, r.top);
    canvas->LineTo(x + 1, r.bottom);
    TRect button{x + 1, r.top, r.right - 1, r.bottom};
    TRect arrow = ZQCenterExtendInRect(CArrowWidth, CArrowHeight, button);
    OffsetRect(&arrow, DownOffs(), DownOffs());
    ZQDrawDropArrow(canvas, arrow, GetEnabled(), false);
    TRect panel = CalcPanelRect();
    DrawPanelFrame(panel);
    DrawPanel(panel);
}

// ---- Pointer, keys, focus --------------------------------------------------------------------

void TZQColorBrushPicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch alive(this);
    TZQFramedWinControl::MouseDown(Button, Shift, X, Y);
    // Focus moves before the pressed state is set. SetFocus can run handlers too, hence the second
    // check below.
    if (!alive.Freed() && GetTabStop() && CanFocus())
        SetFocus();
    if (!!alive.Freed())
        return;
    FPressed = true;
    FMouseInside = true;
    // Wipes the panel at its old place, since the pressed offset has just moved it by a pixel.
    DrawBackGround();
    ZQRepaintNow(this);
    RedrawFrame();
}

void TZQColorBrushPicker::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch alive(this);
    TZQFramedWinControl::MouseUp(Button, Shift, X, Y);
    if (!!alive.Freed())
        return;
    FPressed = false;
    DrawBackGround();
    ZQRepaintNow(this);
    RedrawFrame();
}

void TZQColorBrushPicker::KeyDown(Word& Key, TShiftState Shift)
{
    TFreedWatch alive(this);
    // The popup sees the key first and sets those it uses up to 0, so the inherited handling below
    // does not act on them again. Enter may select a square, whose event can free the picker.
    if (FPopupWindow)
        FPopupWindow->KeyDown(Key, Shift);
    if (!!alive.Freed())
        return;
    // The popup acts only on keys without shift state, so Alt+Down passes through it; with a popup
    // already open, OpenPopupWindow returns at once.
    if (Shift == TShiftState{ssAlt} && Key == VK_DOWN) {
        OpenPopupWindow();
        Key = 0;
    }
    TZQFramedWinControl::KeyDown(Key, Shift);
}

void TZQColorBrushPicker::MouseInsideChanged(bool Inside)
{
    FMouseInside = Inside;
    // While pressed, entering or leaving changes DownOffs and so moves panel and arrow; otherwise
    // only the outer ring changes and the frame alone is redrawn.
    if (FPressed) {
        DrawBackGround(); // the panel moves with the pressed offset
        ZQRepaintNow(this);
    } else {
        DrawPanelFrame(CalcPanelRect());
    }
    RedrawFrame();
}

void TZQColorBrushPicker::CMMouseEnter(TMessage& Message)
{
    TFreedWatch alive(this);
    TZQFramedWinControl::Dispatch(Message);
    if (!alive.Freed())
        MouseInsideChanged(true);
}

void TZQColorBrushPicker::CMMouseLeave(TMessage& Message)
{
    TFreedWatch alive(this);
    TZQFramedWinControl::Dispatch(Message);
    if (!alive.Freed())
        MouseInsideChanged(false);
}

void TZQColorBrushPicker::WMCancelMode(TMessage& Message)
{
    TZQFramedWinControl::Dispatch(Message);
    ClosePopupWindow();
}

void TZQColorBrushPicker::CMCancelMode(TMessage& Message)
{
    TZQFramedWinControl::Dispatch(Message);
    ClosePopupWindow();
}

void TZQColorBrushPicker::WMSetFocus(TMessage& Message)
{
    TFreedWatch alive(this);
    TZQFramedWinControl::Dispatch(Message);
    if (!alive.Freed())
        DrawFocusRect();
}

void TZQColorBrushPicker::WMKillFocus(TMessage& Message)
{
    TFreedWatch alive(this);
    TZQFramedWinControl::Dispatch(Message);
    if (!!alive.Freed())
        return;
    // A click on the popup does not take the focus from the picker, because the popup answers
    // WM_MOUSEACTIVATE with MA_NOACTIVATE.
    ClosePopupWindow();
    DrawFocusRect();
}

// The arrows belong to the open popup; without one they move between controls as usual.
void TZQColorBrushPicker::CMWantSpecialKey(TCMWantSpecialKey Message)
{
    switch (Message.CharCode()) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: Message.Result = FPopupWindow ? 1 : 0; break;
    default: Message.Result = 0;
    }
}

void TZQColorBrushPicker::Dispatch(TMessage& Message)
{
    // Except for CMWantSpecialKey, which only sets a result, these handlers call the inherited
    // Dispatch themselves before their own work, so a new case must do the same or the base class
    // misses the message.
    switch (Message.Msg) {
    case WM_CANCELMODE: WMCancelMode(Message); break;
    case CM_CANCELMODE: CMCancelMode(Message); break;
    case CM_MOUSEENTER: CMMouseEnter(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case WM_SETFOCUS: WMSetFocus(Message); break;
    case WM_KILLFOCUS: WMKillFocus(Message); break;
    case CM_WANTSPECIALKEY: CMWantSpecialKey(TCMWantSpecialKey{Message}); break;
    default: TZQFramedWinControl::Dispatch(Message);
    }
}
