/*
 * Keeps a palette on a form as a grid of colour squares with one selected index. The inherited
 * popup code asks Columns() and ColorStorage() for its layout and colours, and both answer from
 * this object, so no picker is needed. A choice enters through SelectIndex, which checks the
 * range, and ends in SetSelectedColorIdx, which moves the mark and fires OnColorChanged. Changes
 * in the storage come back as events that redraw one square or the whole grid; they are hooked up
 * in the constructor and cut in the destructor.
 */
#include "gdictrls/ZQColorGrid.h"

#include "base/ZQCtlUtils.h"
#include "base/ZQDrawing.h"
#include "gdictrls/ZQGdiPublish.h"
#include "gdictrls/ZQImmediateDraw.h"
#include "platform/win/Windows.h"

const std::vector<String> SelectionMarkStyleNames = {"smNone", "smRaute", "smFrame"};

ZQ_IMPLEMENT_CLASS(TZQColorGrid, TZQColorPopupWindow, [](TClassBuilder<TZQColorGrid>& B) {
    using T = TZQColorGrid;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Integer("ColumnCount", &T::GetColumnCount, &T::SetColumnCount).Default(4);
    B.Integer("ColorCount", &T::GetColorCount, &T::SetColorCount).Default(20);
    B.Object("Colors", &T::GetColors, &T::SetColors).Stored(&T::StoreColors);
    // A fresh grid holds the first palette colour and clBtnFace, not the values the platform
    // declares ($FFFFFF, clWindow): with those as defaults, a grid set to them would write nothing
    // and read back different. Both are always written instead.
    B.Integer("SelectedColor", &T::GetSelectedColor, &T::SetSelectedColor).NoDefault().Idents(&ColorIdents);
    B.Enum("SelectionMarkStyle", &T::GetSelectionMarkStyle, &T::SetSelectionMarkStyle,
           SelectionMarkStyleNames)
        .Default(int(smRaute));
    B.Integer("OuterFrameWidth", &T::GetOuterFrameWidth, &T::SetOuterFrameWidth).Default(3);
    B.Bool("HotTrack", &T::GetHotTrack, &T::SetHotTrack).Default(true);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(true);
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Integer("Color", &T::GetColor, &T::SetColor).NoDefault().Idents(&ColorIdents);
    B.Event("OnColorChanged", &T::OnColorChanged);
    PublishGdiControlCommon(B);
})

TZQColorGrid::TZQColorGrid(TComponent* AOwner)
    : TZQColorPopupWindow(AOwner), FColors(std::make_unique<TZQColorStorage>(20, true))
{
    SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks});
    FColors->OnColorItemChanged = [this](const int32_t ColorIndex) { DrawSquare(ColorIndex); };
    FColors->OnAllColorsChanged = [this](TObject*) { AllColorsChanged(); };
    // The base setter is named directly because the override would also redraw the background and
    // repaint.
    TZQColorPopupWindow::SetOuterFrameWidth(3);
    SetWidth(80);
    SetHeight(100);
    SetTabStop(true);
}

TZQColorGrid::~TZQColorGrid()
{
    // Both handlers capture this, and the storage is destroyed only after this body, so they are
    // cut before the grid is taken apart.
    FColors->OnColorItemChanged = nullptr;
    FColors->OnAllColorsChanged = nullptr;
}

String TZQColorGrid::GetAbout() const
{
    return ZQAboutText();
}

void TZQColorGrid::CreateParams(TCreateParams& Params)
{
    TZQColorPopupWindow::CreateParams(Params);
    // A plain assignment, so style bits set by the popup base are dropped and the window becomes a
    // child of its parent.
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP;
}

void TZQColorGrid::AllColorsChanged()
{
    ZQRepaintNow(this);
}

void TZQColorGrid::SetColumnCount(int32_t Value)
{
    if (Value < 1 || Value == FColumnCount)
        return;
    FColumnCount = Value;
    DrawBackGround();
    ZQRepaintNow(this);
}

void TZQColorGrid::SetColorCount(int32_t Value)
{
    if (Value == FColors->GetColorCount())
        return;
    // The selected index is not adjusted. With square 12 selected and the count cut from 20 to 8,
    // no mark is drawn and GetSelectedColor gives 0; back at 20, square 12 is marked again but now
    // holds black.
    FColors->SetColorCount(Value);
    DrawBackGround();
    ZQRepaintNow(this);
}

void TZQColorGrid::SetOuterFrameWidth(int32_t Value)
{
    if (Value == GetOuterFrameWidth())
        return;
    TZQColorPopupWindow::SetOuterFrameWidth(Value);
    DrawBackGround();
    ZQRepaintNow(this);
}

void TZQColorGrid::SetColors(TZQColorStorage* Value)
{
    if (FColors->IsEqualTo(Value))
        return;
    // Assign copies the entries, so the caller keeps its own storage. Null is not equal to
    // anything and gets as far as this call.
    FColors->Assign(Value);
    ZQRepaintNow(this);
}

bool TZQColorGrid::StoreColors() const
{
    // With 30 colours, the system palette in the first 20 and black in the rest, this is false:
    // ColorCount alone is enough to rebuild them.
    return !FColors->IsFreshSystemPalette();
}

void TZQColorGrid::SetSelectedColorIdx(int32_t Index)
{
    // The index is compared, not the colour: moving between two squares of the same colour still
    // fires the event. The range is not checked here; an index outside the colours just gets no
    // mark.
    if (Index == FSelectedColorIdx)
        return;
    DrawSquare(FSelectedColorIdx); // wipes the old mark
    FSelectedColorIdx = Index;
    DrawSelectionMark(FSelectedColorIdx);
    // Called last, so a handler sees the new index and mark, and nothing here touches the grid
    // afterwards.
    if (OnColorChanged)
        OnColorChanged(this);
}

TColor TZQColorGrid::GetSelectedColor() const
{
    bool inRange = FSelectedColorIdx >= 0 && FSelectedColorIdx < FColors->GetColorCount();
    return inRange ? FColors->GetColor(FSelectedColorIdx) : TColor(0);
}

void TZQColorGrid::SetSelectedColor(TColor Color)
{
    // If squares 5 and 9 hold the same colour and 9 is selected, setting that colour keeps 9
    // instead of jumping to 5.
    if (Color == GetSelectedColor())
        return;
    int32_t index = FColors->IndexOfColor(Color);
    SetSelectedColorIdx(index >= 0 ? index : 0);
}

void TZQColorGrid::SetSelectionMarkStyle(TSelectionMarkStyle Value)
{
    if (Value == FSelectionMarkStyle)
        return;
    FSelectionMarkStyle = Value;
    // Redrawing the square removes the mark in the old style; without it the new mark would be
    // drawn over the old one.
    DrawSquare(FSelectedColorIdx);
    DrawSelectionMark(FSelectedColorIdx);
}

void TZQColorGrid::SelectIndex(int32_t Index)
{
    // The inherited version does nothing without a picker, so the grid selects in its own storage.
    // SquareCount reads that storage too.
    if (Index >= 0 && Index < SquareCount())
        SetSelectedColorIdx(Index);
}

void TZQColorGrid::DrawSelectionMark(int32_t Index)
{
    TZQImmediateDraw draw(this, GetCanvas());
    if (!draw.Allowed() || Index < 0 || Index >= FColors->GetColorCount())
        return;
    TRect r = RectOfIndex(Index);
    InflateRect(&r, -2, -2);
    DrawColorMark(GetCanvas(), r, FSelectionMarkStyle, FColors->GetColor(Index));
}

void TZQColorGrid::DrawFocusRect()
{
    TZQImmediateDraw draw(this, GetCanvas());
    // The rectangle lies one pixel inside the client edge, in the outer frame, so it is left out
    // when there is no frame.
    if (!draw.Allowed() || GetOuterFrameWidth() < 1)
        return;
    TRect r = GetClientRect();
    InflateRect(&r, -1, -1);
    // Serves both gaining and losing the focus: Focused() tells the call which state to show.
    ZQDrawFocusRect(GetCanvas(), r, Focused(), GetColor());
}

void TZQColorGrid::Paint()
{
    TZQColorPopupWindow::Paint();
    // The mark and the focus rectangle go on top of the squares and frame, so they follow the
    // inherited painting.
    DrawSelectionMark(FSelectedColorIdx);
    DrawFocusRect();
}

// The grid lives on its owner's form, which refers to it: Escape must not release it as it
// releases a popup, so the key only reaches OnKeyDown.
void TZQColorGrid::KeyDown(Word& Key, TShiftState Shift)
{
    if (Key == VK_ESCAPE && Shift.Empty())
        TCustomControl::KeyDown(Key, Shift);
    else
        TZQColorPopupWindow::KeyDown(Key, Shift);
}

void TZQColorGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch alive(this);
    TZQColorPopupWindow::MouseDown(Button, Shift, X, Y);
    // A mouse handler may have freed the grid, so Freed() is tested before any member is used.
    if (!alive.Freed() && GetTabStop() && CanFocus())
        SetFocus();
}

// The focus messages go on to the framework first, which keeps the form's focus bookkeeping
// (ActiveControl, OnEnter and OnExit) right.
void TZQColorGrid::WMSetFocus(TMessage& Message)
{
    TZQColorPopupWindow::Dispatch(Message);
    DrawFocusRect();
}

void TZQColorGrid::WMKillFocus(TMessage& Message)
{
    TFreedWatch alive(this);
    TZQColorPopupWindow::Dispatch(Message);
    if (!!alive.Freed())
        return;
    DrawFocusRect();
    // An index of -1 names no square, so the hot square goes out with the focus.
    SetHotTrackIdx(-1);
}

void TZQColorGrid::CMWantSpecialKey(TCMWantSpecialKey Message)
{
    // A result of 1 claims the arrow keys for the grid; otherwise the form would use them to move
    // between controls.
    switch (Message.CharCode()) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: Message.Result = 1; break;
    default: Message.Result = 0;
    }
}

void TZQColorGrid::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS: WMSetFocus(Message); break;
    case WM_KILLFOCUS: WMKillFocus(Message); break;
    case CM_WANTSPECIALKEY: CMWantSpecialKey(TCMWantSpecialKey{Message}); break;
    // A grid is a control of its form, not a popup: a click on it activates the form as usual.
    case WM_MOUSEACTIVATE: TCustomControl::Dispatch(Message); break;
    default: TZQColorPopupWindow::Dispatch(Message);
    }
}
