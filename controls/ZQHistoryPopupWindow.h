// THistoryPopupWindow: the list window of the history edit. It keeps no history of its own: the
// copy in HistoryList is brought up to date with the value storage whenever the list counts its
// items, kept sorted, and written back when the edit adds its text. A storage that keeps a change
// count is read again only when it changed since the last reading; any other one at every count.
#pragma once

#include <memory>

#include "base/ZQCompareByName.h"
#include "base/ZQInterfacedObject.h"
#include "controls/ZQPopupListWindow.h"

class TZQHistoryEdit;

// One text of the history; its list frees it, so it counts references without dying by them.
class TListTextEntry : public TZQInterfacedObject, public IZQGetName
{
public:
    explicit TListTextEntry(const String& Text) : TZQInterfacedObject(false), FText(Text) {}
    String GetName() override { return FText; }
    const String& GetText() const { return FText; }
    // The order of HistoryList: ZQCompareByName's, read straight from two entries.
    static int Compare(TObject* Item1, TObject* Item2);

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override;

private:
    String FText;
};

class THistoryPopupWindow : public TZQPopupListWindow
{
    ZQ_CLASS(THistoryPopupWindow)
public:
    explicit THistoryPopupWindow(TComponent* AOwner);
    ~THistoryPopupWindow() override;

    // Reloads the history: every count reads the storage again.
    int32_t TotalItemCount() override;
    // The entry equal to Text, letter case ignored; -1 when there is none.
    int32_t IndexOf(const String& Text) override;
    // The nearest entry in sort order.
    int32_t IndexOfNearest(const String& Text) override;
    // Writes every entry as "Entry<position>" under the edit's key (creating the key); values
    // beyond the list's end are left as they are.
    void WriteList();
    // The owner, when it is a history edit.
    TZQHistoryEdit* HistoryEdit() const;
    // Sorted by ZQCompareByName, without duplicates, owning its entries, which are all
    // TListTextEntry objects.
    TZQObjectList* GetHistoryList() const { return FHistoryList.get(); }

protected:
    void FetchItem(const int32_t Index, TPopupListDrawCacheItem* Item) override;
    // Reads the history from the storage; with no storage, no key name or no such key the last
    // copy stays.
    void LoadList() override;

private:
    // What the copy was read from: the storage, key and entry limit, and the storage's change
    // count then.
    struct TLoaded
    {
        IZQValueStorage* Storage = nullptr;
        String Path;
        int32_t MaxCount = 0;
        uint64_t ChangeCount = 0;
        bool operator==(const TLoaded&) const = default;
    };
    void ReadList(IZQValueStorage* Storage, int32_t MaxCount);

    std::unique_ptr<TZQObjectList> FHistoryList;
    TLoaded FLoaded;
    bool FLoadedValid = false;
};
