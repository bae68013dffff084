/*
 * Shows the colours of the picker that owns the window and passes the chosen one back to it. The
 * picker and its storage are looked up on each use, so squares are painted from current colours.
 * An owner that is not a picker means no button, no event hook and, unless ColorStorage is
 * overridden, no squares. The storage's item event is borrowed from construction until
 * UnhookStorage.
 */
#include "gdictrls/ZQColorPopupWindow.h"

#include "gdictrls/ZQColorPicker.h"
#include "gdictrls/ZQColorStorage.h"
#include "gdictrls/ZQDownClickGraphicBtn.h"
#include "resources/ZQResStrings.h"

ZQ_IMPLEMENT_CLASS(TZQColorPopupWindow, TZQColorBrushPopupWindow, ZQ_NO_PROPERTIES)

namespace {
// The storage's item event while a popup is open. Its own type lets a popup that goes away later
// tell whether the event still points at it, or at a popup opened since.
struct TPopupSquareRedraw
{
    TZQColorPopupWindow* Window;
    void operator()(const int32_t ColorIndex) const { Window->DrawSquare(ColorIndex); }
};
} // namespace

TZQColorPopupWindow::TZQColorPopupWindow(TComponent* AOwner) : TZQColorBrushPopupWindow(AOwner)
{
    TZQColorPicker* picker = ColorPicker();
    if (!picker)
        return;
    FOtherButton = new TZQDownClickGraphicBtn(this);
    FOtherButton->SetHeight(COtherButtonHeight);
    FOtherButton->SetAlign(alBottom);
    FOtherButton->SetCaption(RStrCaptionOther);
    FOtherButton->SetHooverFramed(true);
    FOtherButton->SetParent(this);
    FOtherButton->OnClick = [picker](TObject* Sender) { picker->OtherColorClick(Sender); };
    if (TZQColorStorage* storage = picker->GetColors()) {
        // The event holds one handler, so a popup opened later takes it over from an earlier one.
        storage->OnColorItemChanged = TPopupSquareRedraw{this};
        FHookedStorage = storage;
    }
}

TZQColorPopupWindow::~TZQColorPopupWindow()
{
    UnhookStorage();
}

void TZQColorPopupWindow::UnhookStorage()
{
    if (!FHookedStorage)
        return;
    auto* hook = FHookedStorage->OnColorItemChanged.target<TPopupSquareRedraw>();
    // If popup A is released after popup B has opened, the hook names B and A leaves it alone. A
    // handler of another type gives a null target and also stays.
    if (hook && hook->Window == this)
        FHookedStorage->OnColorItemChanged = nullptr;
    // Makes a second call harmless, as when the destructor follows an earlier unhooking.
    FHookedStorage = nullptr;
}

TZQColorPicker* TZQColorPopupWindow::ColorPicker() const
{
    return dynamic_cast<TZQColorPicker*>(GetOwner());
}

TZQColorStorage* TZQColorPopupWindow::ColorStorage() const
{
    TZQColorPicker* picker = ColorPicker();
    return picker ? picker->GetColors() : nullptr;
}

int32_t TZQColorPopupWindow::SquareCount() const
{
    TZQColorStorage* storage = ColorStorage();
    return storage ? storage->GetColorCount() : 0;
}

int32_t TZQColorPopupWindow::DrawHeight() const
{
    // Keeps the squares clear of the button: an inherited height of 119 leaves 100 for them.
    // Without a picker nothing is taken off.
    return TZQColorBrushPopupWindow::DrawHeight() - ExtraPopupHeight();
}

int32_t TZQColorPopupWindow::ExtraPopupHeight() const
{
    return ColorPicker() ? COtherButtonHeight : 0;
}

void TZQColorPopupWindow::FillSquare(const TRect& Rect, int32_t Index)
{
    TZQColorStorage* storage = ColorStorage();
    if (!storage || Index < 0 || Index >= storage->GetColorCount())
        return;
    GetCanvas()->GetBrush()->SetStyle(bsSolid);
    GetCanvas()->GetBrush()->SetColor(storage->GetColor(Index));
    GetCanvas()->FillRect(Rect);
}

void TZQColorPopupWindow::SelectIndex(int32_t Index)
{
    TZQColorPicker* picker = ColorPicker();
    TZQColorStorage* storage = ColorStorage();
    if (!picker || !storage || Index < 0 || Index >= storage->GetColorCount())
        return;
    // The picker's event may free the picker, and this popup with it.
    TFreedWatch alive(this);
    // Choosing the colour already selected fires no event, but the popup still closes.
    picker->SetSelectedColor(storage->GetColor(Index));
    if (!alive.Freed())
        Close();
}
