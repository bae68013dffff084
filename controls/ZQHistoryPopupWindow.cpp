#include "controls/ZQHistoryPopupWindow.h"

#include <vector>

#include "base/ZQValueStorageKeeper.h"
#include "controls/ZQHistoryEdit.h"
#include "platform/vcl/Strings.h"

ZQ_IMPLEMENT_CLASS(THistoryPopupWindow, TZQPopupListWindow, ZQ_NO_PROPERTIES)

bool TListTextEntry::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQGetName::IID) {
        *Obj = static_cast<IZQGetName*>(this);
        return true;
    }
    return TZQInterfacedObject::GetInterface(IID, Obj);
}

namespace {
const String CValueNamePrefix = "Entry";
const String CMissingValue = "<None>";

TListTextEntry* EntryAt(const TZQObjectList& List, int32_t Index)
{
    return static_cast<TListTextEntry*>(List.GetItem(Index));
}
} // namespace

THistoryPopupWindow::THistoryPopupWindow(TComponent* AOwner)
    : TZQPopupListWindow(AOwner),
      FHistoryList(std::make_unique<TZQObjectList>(true, false, true, ZQCompareByName))
{
}

THistoryPopupWindow::~THistoryPopupWindow() = default;

TZQHistoryEdit* THistoryPopupWindow::HistoryEdit() const
{
    return dynamic_cast<TZQHistoryEdit*>(GetOwner());
}

// The storage's current key is the caller's: it is put back after reading and writing.
void THistoryPopupWindow::LoadList()
{
    TZQHistoryEdit* edit = HistoryEdit();
    IZQValueStorage* storage = edit ? edit->ValueStorage() : nullptr;
    if (storage && !edit->GetHistoryKeyName().empty()) {
        TZQKeyPathKeeper keep(storage);
        if (ZQOpenAbsoluteKey(storage, edit->BuildHistoryKeyName(), false)) {
            FHistoryList->Clear();
            std::vector<String> names;
            ZQReadValueNames(storage, names);
            size_t n = names.size();
            if (edit->GetMaxHistoryEntryCount() >= 1)
                n = std::min(n, size_t(edit->GetMaxHistoryEntryCount()));
            for (size_t i = 0; i < n; ++i) {
                auto* entry = new TListTextEntry(storage->ReadString(names[i], CMissingValue));
                if (FHistoryList->Add(entry) < 0)
                    delete entry; // a duplicate: the list did not take it
            }
        }
    }
    TZQPopupListWindow::LoadList();
}

int32_t THistoryPopupWindow::TotalItemCount()
{
    LoadList();
    return FHistoryList->GetCount();
}

void THistoryPopupWindow::FetchItem(const int32_t Index, TPopupListDrawCacheItem* Item)
{
    if (!Item)
        return;
    bool inside = Index >= 0 && Index < TotalItemCount();
    Item->SetItemText(inside ? EntryAt(*FHistoryList, Index)->GetName() : String());
}

int32_t THistoryPopupWindow::IndexOfNearest(const String& Text)
{
    TListTextEntry probe(Text);
    return FHistoryList->IndexOfNearest(&probe);
}

int32_t THistoryPopupWindow::IndexOf(const String& Text)
{
    for (int32_t i = 0; i < FHistoryList->GetCount(); ++i)
        if (CompareTextUnicode(EntryAt(*FHistoryList, i)->GetName(), Text) == 0)
            return i;
    return -1;
}

void THistoryPopupWindow::WriteList()
{
    TZQHistoryEdit* edit = HistoryEdit();
    IZQValueStorage* storage = edit ? edit->ValueStorage() : nullptr;
    if (!storage || edit->GetHistoryKeyName().empty())
        return;
    TZQKeyPathKeeper keep(storage);
    if (!ZQOpenAbsoluteKey(storage, edit->BuildHistoryKeyName(), true))
        return;
    for (int32_t i = 0; i < FHistoryList->GetCount(); ++i)
        storage->WriteString(Format("%s%d", CValueNamePrefix.c_str(), i),
                             EntryAt(*FHistoryList, i)->GetName());
}
