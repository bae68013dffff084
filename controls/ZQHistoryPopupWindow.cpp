/*
 * Keeps a sorted copy of the stored history and serves the popup list from it. Counting the items
 * goes through LoadList, which compares storage, path, limit and change count with those of the
 * last reading and reads again only if one differs or no change count is available. The two index
 * searches and WriteList use the copy as it stands, so a caller that needs current data counts
 * first.
 */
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

int TListTextEntry::Compare(TObject* Item1, TObject* Item2)
{
    // The casts are unchecked, so the list and any search probe must hold nothing but
    // TListTextEntry objects.
    return CompareTextUnicode(static_cast<TListTextEntry*>(Item1)->FText,
                              static_cast<TListTextEntry*>(Item2)->FText);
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
      FHistoryList(std::make_unique<TZQObjectList>(true, false, true, TListTextEntry::Compare))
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
        TLoaded now{storage, edit->BuildHistoryKeyName(), edit->GetMaxHistoryEntryCount(), 0};
        // Taken before the reading, so a change made meanwhile gives a different count next time
        // and leads to another reading. A copy read at count 7 is kept while the count stays 7.
        bool counted = ZQGetChangeCount(storage, now.ChangeCount);
        if (!counted || !FLoadedValid || !(now == FLoaded)) {
            TZQKeyPathKeeper keep(storage);
            if (ZQOpenAbsoluteKey(storage, now.Path, false))
                ReadList(storage, now.MaxCount);
            // A missing key keeps the last copy, and stays missing while nothing changes.
            FLoaded = now;
            FLoadedValid = counted;
        }
    }
    TZQPopupListWindow::LoadList();
}

// One pass over the key's values and one sort.
void THistoryPopupWindow::ReadList(IZQValueStorage* Storage, int32_t MaxCount)
{
    std::vector<String> names;
    ZQReadValueNames(Storage, names);
    // The limit applies before duplicates are removed: of 12 values with a limit of 10 the first
    // 10 are read, and two equal texts among them leave 9 entries. A limit of 0 reads them all.
    size_t n = names.size();
    if (MaxCount >= 1)
        n = std::min(n, size_t(MaxCount));
    std::vector<TObject*> entries;
    entries.reserve(n);
    for (size_t i = 0; i < n; ++i)
        entries.push_back(new TListTextEntry(Storage->ReadString(names[i], CMissingValue)));
    FHistoryList->Clear();
    for (TObject* duplicate : FHistoryList->AddMany(std::move(entries)))
        delete duplicate; // the first of equal texts stays, as when adding one by one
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
    // TotalItemCount may replace the entries, so the entry is fetched only after it has run. A
    // negative index is turned down without a reload.
    bool inside = Index >= 0 && Index < TotalItemCount();
    Item->SetItemText(inside ? EntryAt(*FHistoryList, Index)->GetText() : String());
}

int32_t THistoryPopupWindow::IndexOfNearest(const String& Text)
{
    // The probe can live on the stack: the list only compares with it, and its reference count
    // does not free it.
    TListTextEntry probe(Text);
    return FHistoryList->IndexOfNearest(&probe);
}

int32_t THistoryPopupWindow::IndexOf(const String& Text)
{
    // An equal entry sorts first among those that do not sort before Text.
    int32_t i = IndexOfNearest(Text);
    // The nearest entry need not be equal: with apple and cherry in the list, banana finds cherry,
    // and the comparison turns that into -1.
    return i >= 0 && CompareTextUnicode(EntryAt(*FHistoryList, i)->GetText(), Text) == 0 ? i : -1;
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
    // Every entry is written because an insertion renumbers those after it: a and c are Entry0 and
    // Entry1, and adding b makes b Entry1 and c Entry2.
    for (int32_t i = 0; i < FHistoryList->GetCount(); ++i)
        storage->WriteString(Format("%s%d", CValueNamePrefix.c_str(), i),
                             EntryAt(*FHistoryList, i)->GetName());
}
