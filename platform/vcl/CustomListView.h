// TCustomListView: the framework's list view on the window system's list view class. It keeps the
// columns and the items (ListColumns.h, ListItems.h), turns the window's notifications into
// events, keeps its properties as window styles, and puts columns and items back into a window
// that was re-created.
#pragma once

#include <memory>

#include "platform/vcl/CustomTreeView.h"
#include "platform/vcl/Event.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/ListColumns.h"
#include "platform/vcl/ListItems.h"
#include "platform/vcl/WinControl.h"

// Declares a list view control over the platform's list view window, with the enums and event
// types its handlers receive. Property values sit in plain fields, so their getters answer without
// a window. Messages come in through Dispatch, and protected virtuals such as CanChange, Change
// and Delete are the places where a subclass can step in. The item and column classes are friends
// and can read FRecreating and FRestoring, which tell a window being re-made apart from a real
// change.
enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
extern const std::vector<String> ViewStyleNames;

// Tells which part of an item a change concerns. CanChange, Change and their events carry it, so
// one handler can tell a new text from a new image or state.
enum TItemChange { ctText, ctImage, ctState };
extern const std::vector<String> ItemChangeNames;

using TLVChangeEvent = TEvent<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVChangingEvent =
    TEvent<void(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange)>;
using TLVSelectItemEvent = TEvent<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVColumnClickEvent = TEvent<void(TObject* Sender, TListColumn* Column)>;
using TLVCompareEvent =
    TEvent<void(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;
using TLVEditingEvent = TEvent<void(TObject* Sender, TListItem* Item, bool& AllowEdit)>;
using TLVEditedEvent = TEvent<void(TObject* Sender, TListItem* Item, String& S)>;
using TLVDeletedEvent = TEvent<void(TObject* Sender, TListItem* Item)>;
using TLVOwnerDataEvent = TEvent<void(TObject* Sender, TListItem* Item)>;
using TLVOwnerDataHintEvent = TEvent<void(TObject* Sender, int StartIndex, int EndIndex)>;
using TLVCompare = std::function<int(TListItem* Item1, TListItem* Item2, LPARAM Data)>;

// Columns, items and canvas are held by unique_ptr: callers of GetColumns, GetItems and GetCanvas
// must not delete what they get, nor use it once the view is gone.
class TCustomListView : public TWinControl
{
    ZQ_CLASS(TCustomListView)
public:
    explicit TCustomListView(TComponent* AOwner);
    ~TCustomListView() override;

    TListColumns* GetColumns() const { return FColumns.get(); }
    // Value is handed to Assign of the list the view already owns. FColumns itself is not
    // replaced, so a pointer from GetColumns stays valid and Value stays the caller's.
    void SetColumns(TListColumns* Value) { FColumns->Assign(Value); }
    TListColumn* Column(int Index) const;
    TListItems* GetItems() const { return FItems.get(); }
    void SetItems(TListItems* Value) { FItems->Assign(Value); }
    // With MultiSelect on, several items can be selected while this returns a single one;
    // GetSelCount gives the number.
    TListItem* GetSelected();
    void SetSelected(TListItem* Value);
    TListItem* GetItemFocused();
    void SetItemFocused(TListItem* Value);
    int GetSelCount();
    TListItem* GetItemAt(int X, int Y);
    TListItem* GetTopItem();
    int GetVisibleRowCount();
    bool IsEditing();
    void ClearSelection();
    void SelectAll();
    bool AlphaSort();
    // SortProc is a std::function, so a lambda with captures can be passed.
    bool CustomSort(const TLVCompare& SortProc, LPARAM Data);
    void Scroll(int DX, int DY);
    TCanvas* GetCanvas() const { return FCanvas.get(); }

    TViewStyle GetViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle Value);
    TCustomImageList* GetLargeImages() const { return FLargeImages; }
    void SetLargeImages(TCustomImageList* Value);
    TCustomImageList* GetSmallImages() const { return FSmallImages; }
    void SetSmallImages(TCustomImageList* Value);
    TCustomImageList* GetStateImages() const { return FStateImages; }
    void SetStateImages(TCustomImageList* Value);
    bool GetMultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool GetRowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TSortType GetSortType() const { return FSortType; }
    void SetSortType(TSortType Value);
    bool GetColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool Value);
    bool GetGridLines() const { return FGridLines; }
    void SetGridLines(bool Value);
    bool GetCheckboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool Value);
    bool GetOwnerData() const { return FOwnerData; }
    // The window system fixes the owner-data style when the window is made, so a living window
    // cannot simply be switched over.
    void SetOwnerData(bool Value);
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    bool GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);
    bool GetShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool Value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    TLVChangeEvent OnChange;
    // Asked before the change: the handler answers by writing to the AllowChange reference.
    // OnChange has no such parameter and therefore no say.
    TLVChangingEvent OnChanging;
    TLVSelectItemEvent OnSelectItem;
    TLVColumnClickEvent OnColumnClick;
    TLVCompareEvent OnCompare;
    TLVEditingEvent OnEditing;
    // S is a reference, so the handler can replace the text the user typed.
    TLVEditedEvent OnEdited;
    TLVDeletedEvent OnDeletion;
    // Shares its type with OnDeletion, so a change to TLVDeletedEvent alters the handlers of both.
    TLVDeletedEvent OnInsert;
    TLVOwnerDataEvent OnData;
    TLVOwnerDataHintEvent OnDataHint;

protected:
    // Friendship opens the private members too, so renaming or re-using a private field may also
    // affect these classes.
    friend class TListItems;
    friend class TListItem;
    friend class TListColumns;
    friend class TListColumn;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual bool CanChange(TListItem* Item, TItemChange Change);
    virtual void Change(TListItem* Item, TItemChange Change);
    virtual void DoSelectItem(TListItem* Item, bool Selected);
    virtual void ColClick(TListColumn* Column);
    virtual bool CanEdit(TListItem* Item);
    virtual void Edit(TListItem* Item, const String& S);
    virtual void Delete(TListItem* Item);
    virtual void InsertItem(TListItem* Item);
    // Fills the temporary item of a virtual list through OnData; false when the view was freed.
    virtual bool OwnerDataFetch(TListItem* Item, int Index);
    void Dispatch(TMessage& Message) override;
    void CNNotify(TMessage& Message);
    void WMSize(TWMSize Message);
    void CMColorChanged(TMessage& Message);

    // True while the window goes away only to come back, or while the items are put back.
    bool FRecreating = false;
    bool FRestoring = false;

private:
    TListItem* ItemOfNotify(int Index, LPARAM Param);
    LRESULT GetDispInfo(NMLVDISPINFO& Info);
    void ItemChanged(const NMLISTVIEW& Change);
    // Grid lines, check boxes and full row selection are extended list view styles. A window takes
    // those by message once it exists, not through the style words of CreateParams.
    void SetExStyleBit(DWORD Bit, bool On);
    DWORD ExStyles() const;
    void SetImageList(HIMAGELIST Value, WPARAM Which);
    // Slot is a reference to the pointer field, so one routine can replace any of the image list
    // fields together with its link.
    void AttachImages(TCustomImageList*& Slot, TCustomImageList* Value, TChangeLink& Link, WPARAM Which);
    void ImageListChange(TObject* Sender);
    // Puts the columns into the window again (widths the user dragged are kept).
    void UpdateColumns();
    void KeepColumnWidths();
    void ApplyAutoSize();
    void SortIfNeeded();

    // Members are destroyed in reverse order of declaration, so FItems goes before FColumns. Keep
    // that order if items may look at columns while they are freed.
    std::unique_ptr<TListColumns> FColumns;
    std::unique_ptr<TListItems> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    // Plain pointers to components that live elsewhere, so the view does not delete them. A list
    // that is freed first must be cleared from here, which Notification with opRemove gives the
    // chance to do.
    TCustomImageList* FLargeImages = nullptr;
    TCustomImageList* FSmallImages = nullptr;
    TCustomImageList* FStateImages = nullptr;
    TChangeLink FLargeLink, FSmallLink, FStateLink;
    TViewStyle FViewStyle = vsIcon;
    bool FMultiSelect = false;
    bool FRowSelect = false;
    bool FReadOnly = false;
    TSortType FSortType = stNone;
    bool FColumnClick = true;
    bool FGridLines = false;
    bool FCheckboxes = false;
    bool FOwnerData = false;
    bool FHideSelection = true;
    bool FHotTrack = false;
    bool FShowColumnHeaders = true;
    TBorderStyle FBorderStyle = bsSingle;
    int FColumnsInWindow = 0;
    bool FInDeletion = false;
};
