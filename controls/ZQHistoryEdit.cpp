/*
 * Ties a combo box to a text history in a value storage. The storage component and the key name
 * together say where the history lives, and a change of either refreshes the drop-down button once
 * the window exists. The popup window holds the working copy: AddCurrentTextToHistory has it
 * reloaded, inserts the text, cuts the list and has it written back.
 */
#include "controls/ZQHistoryEdit.h"

#include "base/ZQValueStorageKeeper.h"
#include "controls/ZQComboBoxPublish.h"
#include "controls/ZQHistoryPopupWindow.h"

ZQ_IMPLEMENT_CLASS(TZQHistoryEdit, TZQCustomComboBox, [](TClassBuilder<TZQHistoryEdit>& B) {
    using T = TZQHistoryEdit;
    B.Object("PersistentData", &T::GetPersistentData, &T::SetPersistentData);
    B.Str("HistoryKeyName", &T::GetHistoryKeyName, &T::SetHistoryKeyName);
    B.Integer("MaxHistoryEntryCount", &T::GetMaxHistoryEntryCount, &T::SetMaxHistoryEntryCount).Default(0);
    PublishComboCommon(B, true, false);
    PublishCtl3D(B, true, false);
})

namespace {
const String CHistoryRootKey = "HistoryLists\\";
} // namespace

TZQHistoryEdit::TZQHistoryEdit(TComponent* AOwner)
    : TZQCustomComboBox(AOwner, THistoryPopupWindow::StaticClass())
{
    SetAllowOnlyListValues(false);
    // Like the edit, it keeps a 3D look of its own rather than its parent's.
    SetParentCtl3D(false);
}

String TZQHistoryEdit::GetAbout() const
{
    return ZQAboutText();
}

void TZQHistoryEdit::SetPersistentData(TZQPersistentData* Value)
{
    if (FPersistentData == Value)
        return;
    // The free notification moves along with the link, so that Notification is told when the
    // linked component is destroyed.
    if (FPersistentData)
        FPersistentData->RemoveFreeNotification(this);
    FPersistentData = Value;
    if (Value)
        Value->FreeNotification(this);
    if (HandleAllocated())
        SetupDropDnButtonState();
}

void TZQHistoryEdit::SetHistoryKeyName(const String& Value)
{
    if (FHistoryKeyName == Value)
        return;
    FHistoryKeyName = Value;
    if (HandleAllocated())
        SetupDropDnButtonState();
}

void TZQHistoryEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    TZQCustomComboBox::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPersistentData) {
        // Cleared before the button is refreshed, so that ValueStorage already answers nullptr by
        // then.
        FPersistentData = nullptr;
        if (HandleAllocated() && !IsDestroying())
            SetupDropDnButtonState();
    }
}

IZQValueStorage* TZQHistoryEdit::ValueStorage() const
{
    return FPersistentData ? FPersistentData->GetStorage() : nullptr;
}

String TZQHistoryEdit::BuildHistoryKeyName() const
{
    return CHistoryRootKey + FHistoryKeyName;
}

void TZQHistoryEdit::AddCurrentTextToHistory()
{
    auto* list = dynamic_cast<THistoryPopupWindow*>(GetPopupWindow());
    IZQValueStorage* storage = ValueStorage();
    if (!storage || FHistoryKeyName.empty() || !list)
        return;
    {
        // Creates the key if needed before the list is loaded. Loading from a missing key would
        // keep the last copy, and after a change of key name the old key's entries would be
        // written under the new one. The inner scope puts the caller's key back before the reload.
        TZQKeyPathKeeper keep(storage);
        if (!ZQOpenAbsoluteKey(storage, BuildHistoryKeyName(), true))
            return;
    }
    // The copy is made current first: one that was never read (no window yet) or that the
    // storage has moved past would otherwise overwrite the stored entries.
    list->TotalItemCount();
    const String text = GetText();
    TZQObjectList* history = list->GetHistoryList();
    if (list->IndexOf(text) == -1) {
        history->Insert(new TListTextEntry(text), 0); // a sorted list puts it at its place
        // The cut goes by sort order, not by age: with a limit of 3 and a, b, d stored, adding c
        // drops d.
        if (FMaxHistoryEntryCount > 0)
            while (history->GetCount() > FMaxHistoryEntryCount)
                history->Delete(history->GetCount() - 1);
    }
    list->WriteList();
    // An insertion shifts the entries after it, so items cached by position would show the wrong
    // text.
    list->InvalidateDrawCache();
    SetupDropDnButtonState();
}
