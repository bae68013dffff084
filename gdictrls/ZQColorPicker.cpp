/*
 * Holds one selected colour and a colour storage, and offers two ways to change the colour. In the
 * cePopupGrid style a mouse press opens the popup, which hands its choice to SetSelectedColor; in
 * the ceStandardDialog style a click runs the dialog, whose result goes to the same setter. That
 * setter repaints the picker and fires OnColorChanged. The popup works directly on the storage
 * owned here, so popups must be gone before the storage is freed.
 */
#include "gdictrls/ZQColorPicker.h"

#include "controls/ZQMessages.h"
#include "gdictrls/ZQColorBrushPopupWindow.h"
#include "gdictrls/ZQColorPopupWindow.h"
#include "gdictrls/ZQExecuteColorDialog.h"
#include "gdictrls/ZQImmediateDraw.h"
#include "platform/win/Windows.h"

const std::vector<String> ColorEditStyleNames = {"cePopupGrid", "ceStandardDialog"};

ZQ_IMPLEMENT_CLASS(TZQColorPicker, TZQColorBrushPicker, [](TClassBuilder<TZQColorPicker>& B) {
    using T = TZQColorPicker;
    B.Integer("ColorCount", &T::GetColorCount, &T::SetColorCount).Default(20);
    B.Object("Colors", &T::GetColors, &T::SetColors).Stored(&T::StoreColors);
    B.Integer("SelectedColor", &T::GetSelectedColor, &T::SetSelectedColor)
        .Default(0xFFFFFF)
        .Idents(&ColorIdents);
    B.Enum("ColorEditStyle", &T::GetColorEditStyle, &T::SetColorEditStyle, ColorEditStyleNames)
        .Default(int(cePopupGrid));
    B.Bool("HotTrack", &T::GetHotTrack, &T::SetHotTrack).Default(true);
    B.Event("OnColorChanged", &T::OnColorChanged);
    // The 4 and 18 match the column count and square size set in the constructor; change them
    // together.
    PublishColorBrushPicker(B, 4, 18);
})

TZQColorPicker::TZQColorPicker(TComponent* AOwner)
    : TZQColorBrushPicker(AOwner), FColors(std::make_unique<TZQColorStorage>(20, true))
{
    SetWidth(75);
    SetHeight(25);
    SetSquareSize(18);
    SetColumnCount(4);
}

// The popups refer to the storage: they go first, the open one and any whose release is still
// queued, so that none of them touches the storage after it is freed.
TZQColorPicker::~TZQColorPicker()
{
    FreePopupWindows();
    FColors.reset();
}

void TZQColorPicker::SetSelectedColor(TColor Value)
{
    if (Value == FSelectedColor)
        return;
    FSelectedColor = Value;
    ZQRepaintNow(this);
    // The handler may free the picker, so nothing follows this call.
    if (OnColorChanged)
        OnColorChanged(this);
}

void TZQColorPicker::RepaintPopup()
{
    // The picker's own face shows just the selected colour, so a changed list concerns only an
    // open popup. The popup hooks the storage's single-entry event, which neither Assign nor a new
    // count fires, hence this explicit repaint.
    if (TZQColorBrushPopupWindow* popup = GetPopupWindow())
        ZQRepaintNow(popup);
}

void TZQColorPicker::SetColorCount(int32_t Value)
{
    if (Value == FColors->GetColorCount())
        return;
    FColors->SetColorCount(Value);
    RepaintPopup();
}

void TZQColorPicker::SetColors(TZQColorStorage* Value)
{
    if (FColors->IsEqualTo(Value))
        return;
    FColors->Assign(Value);
    RepaintPopup();
}

bool TZQColorPicker::StoreColors() const
{
    return !FColors->IsFreshSystemPalette();
}

TClass TZQColorPicker::PopupWindowCreateclass() const
{
    // The popup finds its picker by casting its owner, so it takes its colours and button from
    // here only when this picker owns it.
    return TZQColorPopupWindow::StaticClass();
}

void TZQColorPicker::DrawPanel(const TRect& Rect)
{
    GetCanvas()->GetBrush()->SetStyle(bsSolid);
    GetCanvas()->GetBrush()->SetColor(FSelectedColor);
    GetCanvas()->FillRect(Rect);
}

void TZQColorPicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch alive(this);
    TZQColorBrushPicker::MouseDown(Button, Shift, X, Y);
    if (!alive.Freed() && FColorEditStyle == cePopupGrid)
        OpenPopupWindow();
}

void TZQColorPicker::Click()
{
    TFreedWatch alive(this);
    TZQColorBrushPicker::Click();
    // The dialog waits for the click, whereas the popup already opens on the press in MouseDown.
    if (!alive.Freed() && FColorEditStyle == ceStandardDialog)
        EditWithSystemDlg({});
}

void TZQColorPicker::EditWithSystemDlg(TColorDialogOptions Options)
{
    // If the dialog gives back the same colour, the setter returns at once, without repaint or
    // event.
    SetSelectedColor(ExecuteColorDialog(FSelectedColor, Options));
}

void TZQColorPicker::OtherColorClick(TObject*)
{
    // Posting lets the button's click handler return before the dialog starts. Without a window
    // handle there is nothing to post to, and the request is dropped.
    if (HandleAllocated())
        PostMessage(GetHandle(), UM_POPUPTOOLBTNCLICK, 0, 0);
}

void TZQColorPicker::UMPopupToolBtnClick(TMessage&)
{
    // cdFullOpen shows the dialog with its custom colour part already open.
    EditWithSystemDlg({cdFullOpen});
}

void TZQColorPicker::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case UM_POPUPTOOLBTNCLICK: UMPopupToolBtnClick(Message); break;
    default: TZQColorBrushPicker::Dispatch(Message);
    }
}
