// TListItem / TListItems: the items of a list view. The item objects are the framework's: each
// holds its caption, sub-items, images and data, and the window's item for it carries the object
// as its lParam. The order is kept here and mirrored in the window; selection, focus and check
// marks are the window's while it exists and kept in the objects while it is re-created, so the
// items survive RecreateWnd as they are.
//
// A virtual list (OwnerData) has no item objects: Count is the number of rows, and an item asked
// for is one temporary object that OnData fills.
//
// Form data "ItemData", little-endian:
//   int32 count, then per item: int32 image index, int32 state index, uint8 flags (1: checked,
//   2: selected), int32 sub-item count, then the caption and each sub-item as int32 length and
//   UTF-8 bytes.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Persistent.h"
#include "platform/vcl/StringList.h"
#include "platform/vcl/SysUtils.h"

class TCustomListView;
class TListItems;
class TStream;

class TListItem : public TPersistent
{
    ZQ_CLASS(TListItem)
public:
    explicit TListItem(TListItems* AOwner);
    ~TListItem() override;
    void Assign(TPersistent* Source) override;

    TCustomListView* GetListView() const;
    int GetIndex() const;
    void Delete();
    void MakeVisible(bool PartialOK = true);
    bool EditCaption();
    void Update();

    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    TStrings* GetSubItems() const { return FSubItems.get(); }
    void SetSubItems(TStrings* Value) { FSubItems->Assign(Value); }
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    int GetStateIndex() const { return FStateIndex; }
    void SetStateIndex(int Value);
    int GetIndent() const { return FIndent; }
    void SetIndent(int Value);
    bool GetChecked() const;
    void SetChecked(bool Value);
    bool GetSelected() const;
    void SetSelected(bool Value);
    bool GetFocused() const;
    void SetFocused(bool Value);
    void* GetData() const { return FData; }
    void SetData(void* Value) { FData = Value; }

private:
    friend class TListItems;
    friend class TCustomListView;
    bool InWindow() const;
    void SubItemsChanged();
    void SetState(UINT State, UINT Mask);
    UINT GetState(UINT Mask) const;

    TListItems* FOwner;
    String FCaption;
    std::unique_ptr<TStringList> FSubItems;
    int FImageIndex = -1;
    int FStateIndex = -1;
    int FIndent = 0;
    void* FData = nullptr;
    // Kept while the window does not exist.
    bool FSelected = false;
    bool FChecked = false;
    bool FFocused = false;
    mutable int FIndex = -1; // a hint, checked before use
    int FWindowSubItems = 0; // sub-item texts the window holds
    int FTempIndex = -1;     // the row of the temporary item of a virtual list
    bool FDeleting = false;
};

class TListItems : public TPersistent
{
    ZQ_CLASS(TListItems)
public:
    explicit TListItems(TCustomListView* AOwner);
    ~TListItems() override;

    TListItem* Add();
    TListItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    int IndexOf(const TListItem* Item) const;
    void Assign(TPersistent* Source) override;

    int GetCount() const;
    // Sets the number of rows of a virtual list (OwnerData); an ordinary list ignores it.
    void SetCount(int Value);
    TListItem* GetItem(int Index); // nullptr outside the range
    TListItem* operator[](int Index) { return GetItem(Index); }
    TCustomListView* GetOwnerView() const { return FOwner; }

protected:
    void DefineProperties(TFiler* Filer) override;

private:
    friend class TListItem;
    friend class TCustomListView;
    void ReadData(TStream* Stream);
    void WriteData(TStream* Stream) const;
    // Puts Item into the window at Index, with its texts, images and states.
    void InsertIntoWindow(TListItem* Item, int Index);
    void ReadOrderFromWindow();

    TCustomListView* FOwner;
    std::vector<TListItem*> FItems;
    int FOwnerDataCount = 0;
    std::unique_ptr<TListItem> FTempItem;
    int FUpdateCount = 0;
};

// The stored form of the items ("ItemData"), read and written whole. Reading checks every count
// and length against the bytes that are left and raises EReadError before anything changes.
struct TListItemInfo
{
    String Caption;
    std::vector<String> SubItems;
    int32_t ImageIndex = -1;
    int32_t StateIndex = -1;
    bool Checked = false;
    bool Selected = false;
};
using TListItemInfoList = std::vector<TListItemInfo>;
void ZQReadListItemData(TStream* Stream, TListItemInfoList& Infos);
void ZQWriteListItemData(TStream* Stream, const TListItemInfoList& Infos);
