// TZQComboBox: the published combo box, whose list shows its own Items. It takes no typing
// unless AllowTyping is set: then a click into it opens the list.
#pragma once

#include "controls/ZQComboBoxPopupWindow.h"
#include "controls/ZQCustomComboBox.h"

class TZQComboBox : public TZQCustomComboBox
{
    ZQ_CLASS(TZQComboBox)
public:
    explicit TZQComboBox(TComponent* AOwner);
    String GetAbout() const override;
    void Loaded() override { TZQCustomComboBox::Loaded(); }

    // The list window's items (nullptr with a list window of another class). Assigning copies
    // the strings inside one update bracket.
    TStrings* GetItems() const;
    void SetItems(TStrings* Value);
    bool GetSorted() const;
    void SetSorted(bool Value);
    bool GetFreeObjects() const;
    void SetFreeObjects(bool Value);
    // The item equal to the text (-1 when none); setting it chooses that item.
    int32_t GetItemIndex();
    void SetItemIndex(int32_t Value);
    // The object of the item at ItemIndex; nullptr when the text is no item.
    TObject* GetCurrentObject();

    // After the items changed; Sender is the items list.
    TNotifyEvent OnListChanged;

private:
    TZQComboBoxPopupWindow* List() const { return dynamic_cast<TZQComboBoxPopupWindow*>(GetPopupWindow()); }
};
