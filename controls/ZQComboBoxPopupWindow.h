// TZQComboBoxPopupWindow: the list window of TZQComboBox, a virtual list over its own Items.
#pragma once

#include <memory>

#include "base/ZQStringList.h"
#include "controls/ZQPopupListWindow.h"

class TZQComboBoxPopupWindow : public TZQPopupListWindow
{
    ZQ_CLASS(TZQComboBoxPopupWindow)
public:
    explicit TZQComboBoxPopupWindow(TComponent* AOwner);
    ~TZQComboBoxPopupWindow() override;

    // Unsorted and with duplicates until told otherwise.
    TZQStringList* GetItems() const { return FItems.get(); }
    int32_t TotalItemCount() override;
    // The string list's comparison: without letter case.
    int32_t IndexOf(const String& Text) override;
    // Sorted items: the nearest one in sort order; unsorted items select only an equal text.
    int32_t IndexOfNearest(const String& Text) override;
    // Writes the text of item Index into the combo box as a choice would (the empty text for an
    // index outside the list).
    virtual void SelectAbsoluteItem(const int32_t Index);

protected:
    void FetchItem(const int32_t Index, TPopupListDrawCacheItem* Item) override;

private:
    void ListChanged(TObject* Sender);

    std::unique_ptr<TZQStringList> FItems;
};
