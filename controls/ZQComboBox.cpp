/*
 * Keeps a combo box's choice in its text alone: the item index is looked up from the text on each
 * read, and setting an index writes that item's text. Items, sorting and object ownership are
 * forwarded to the string list inside the popup window, provided that window is a
 * TZQComboBoxPopupWindow.
 */
#include "controls/ZQComboBox.h"

#include "controls/ZQComboBoxPublish.h"

ZQ_IMPLEMENT_CLASS(TZQComboBox, TZQCustomComboBox, [](TClassBuilder<TZQComboBox>& B) {
    using T = TZQComboBox;
    // Items come before the text and the index, so that both find their item when read.
    B.Object("Items", &T::GetItems, &T::SetItems);
    B.Bool("Sorted", &T::GetSorted, &T::SetSorted).Default(false);
    B.Bool("FreeObjects", &T::GetFreeObjects, &T::SetFreeObjects).Default(false);
    // The two flags are published defaults only; the first must agree with the
    // SetAllowTyping(false) in the constructor.
    PublishComboCommon(B, false, true);
    // Without typing the arrow is the cursor a new combo box shows.
    B.Integer("Cursor", &T::GetCursor, &T::SetCursor).Default(crArrow).Idents(&CursorIdents);
    B.Integer("ItemIndex", &T::GetItemIndex, &T::SetItemIndex).Default(-1);
    B.Event("OnListChanged", &T::OnListChanged);
    B.Event("OnTranslateListItemText", &T::OnTranslateListItemText);
})

TZQComboBox::TZQComboBox(TComponent* AOwner)
    : TZQCustomComboBox(AOwner, TZQComboBoxPopupWindow::StaticClass())
{
    SetAllowTyping(false);
}

String TZQComboBox::GetAbout() const
{
    return ZQAboutText();
}

TStrings* TZQComboBox::GetItems() const
{
    return List() ? List()->GetItems() : nullptr;
}

void TZQComboBox::SetItems(TStrings* Value)
{
    TStrings* items = GetItems();
    if (!items)
        return;
    items->BeginUpdate();
    // The guard closes the bracket even when Assign throws; otherwise the list would be left in
    // its update state.
    TScopeGuard done([items] { items->EndUpdate(); });
    items->Assign(Value);
}

bool TZQComboBox::GetSorted() const
{
    return List() && List()->GetItems()->GetSorted();
}

void TZQComboBox::SetSorted(bool Value)
{
    if (List())
        List()->GetItems()->SetSorted(Value);
}

bool TZQComboBox::GetFreeObjects() const
{
    return List() && List()->GetItems()->GetFreeObjects();
}

void TZQComboBox::SetFreeObjects(bool Value)
{
    if (List())
        List()->GetItems()->SetFreeObjects(Value);
}

// Asks the popup window directly rather than List(), so the lookup also works with a list window
// of another class.
int32_t TZQComboBox::GetItemIndex()
{
    return GetPopupWindow()->IndexOf(GetText());
}

void TZQComboBox::SetItemIndex(int32_t Value)
{
    // Passing -1 while the text matches no item ends here, so such a text is kept.
    if (Value == GetItemIndex())
        return;
    if (List())
        List()->SelectAbsoluteItem(Value);
}

TObject* TZQComboBox::GetCurrentObject()
{
    int32_t i = GetItemIndex();
    TStrings* items = GetItems();
    return i >= 0 && items ? items->GetObject(i) : nullptr;
}
