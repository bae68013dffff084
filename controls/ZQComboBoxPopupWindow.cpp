/*
 * Feeds a virtual popup list from a string list it owns: the base asks for the count and for
 * single items, and nothing is copied in advance. A change of the strings comes back through
 * ListChanged, which drops the cached entries and then brings the owning combo box up to date.
 */
#include "controls/ZQComboBoxPopupWindow.h"

#include "controls/ZQComboBox.h"

ZQ_IMPLEMENT_CLASS(TZQComboBoxPopupWindow, TZQPopupListWindow, ZQ_NO_PROPERTIES)

TZQComboBoxPopupWindow::TZQComboBoxPopupWindow(TComponent* AOwner)
    : TZQPopupListWindow(AOwner), FItems(std::make_unique<TZQStringList>(false, false, dupAccept))
{
    FItems->OnChange = [this](TObject* Sender) { ListChanged(Sender); };
}

TZQComboBoxPopupWindow::~TZQComboBoxPopupWindow()
{
    // The items go without telling a combo box that is going too.
    FItems->OnChange = nullptr;
}

int32_t TZQComboBoxPopupWindow::TotalItemCount()
{
    return FItems->GetCount();
}

// An index out of range yields the empty text, and SelectAbsoluteItem relies on that to clear the
// choice for -1.
void TZQComboBoxPopupWindow::FetchItem(const int32_t Index, TPopupListDrawCacheItem* Item)
{
    if (Item)
        Item->SetItemText(Index >= 0 && Index < FItems->GetCount() ? FItems->Get(Index) : String());
}

int32_t TZQComboBoxPopupWindow::IndexOf(const String& Text)
{
    return FItems->IndexOf(Text);
}

int32_t TZQComboBoxPopupWindow::IndexOfNearest(const String& Text)
{
    // A nearest match needs sort order, so unsorted items fall back to the exact search.
    return FItems->GetSorted() ? FItems->IndexOfNearest(Text) : IndexOf(Text);
}

void TZQComboBoxPopupWindow::SelectAbsoluteItem(const int32_t Index)
{
    TPopupListDrawCacheItem* entry = DrawCacheItemCreateClass()();
    std::unique_ptr<TPopupListDrawCacheItem> owned(entry);
    FetchItem(Index, entry);
    SelectItemText(entry->GetItemText());
}

void TZQComboBoxPopupWindow::ListChanged(TObject* Sender)
{
    InvalidateDrawCache();
    if (auto* combo = dynamic_cast<TZQComboBox*>(GetOwner())) {
        combo->SetupDropDnButtonState();
        if (FItems->GetCount() == 0) {
            TFreedWatch watch(combo); // emptying the text raises events that may free the combo box
            combo->SetTextWithoutPopup(String());
            if (watch.Freed())
                return;
        }
        // Raised last, when the button state and the text already fit the new items.
        if (combo->OnListChanged)
            combo->OnListChanged(Sender);
    }
}
