// TZQPopupListWindow: the drop-down list of the combo box and the history edit. A popup window
// that never takes the activation and shows a virtual list: descendants answer the text of an
// absolute index (FetchItem) and the number of items, and the window keeps the texts of its
// visible rows in a draw cache, one entry per row, so that scrolling fetches only the rows that
// come into view. A strip at the right holds the list's scroll bar and the size grips.
#pragma once

#include <memory>

#include "base/ZQCtlBase.h"
#include "base/ZQObjectList.h"
#include "controls/ZQScrollBar.h"

class TZQCustomComboBox;
class TPopupListSizeGrip;

// One row of the draw cache: valid once ItemText holds the text of the row's current index.
class TPopupListDrawCacheItem : public TObject
{
public:
    TPopupListDrawCacheItem() = default;
    bool GetValid() const { return FValid; }
    void SetValid(bool Value) { FValid = Value; }
    const String& GetItemText() const { return FItemText; }
    void SetItemText(const String& Value) { FItemText = Value; }
    virtual void Invalidate() { FValid = false; }

private:
    bool FValid = false;
    String FItemText;
};

// `class of TPopupListDrawCacheItem`: makes a new entry of the class it stands for.
using TPopupListDrawCacheItemClass = TPopupListDrawCacheItem* (*)();
template <typename T> TPopupListDrawCacheItem* ZQNewDrawCacheItem()
{
    return new T;
}

// The strip at the right of the list that holds the grips and the scroll bar.
class TScrollBarPanel : public TWinControl
{
    ZQ_CLASS(TScrollBarPanel)
public:
    explicit TScrollBarPanel(TComponent* AOwner) : TWinControl(AOwner) {}
};

// Moves of the selection (see MoveSelectedIdx).
enum TMoveDistance {
    mdLineUp,
    mdLineDown,
    mdTopOfPage,
    mdBottomOfPage,
    mdPageUp,
    mdPageDown,
    mdStart,
    mdEnd
};

class TZQPopupListWindow : public TZQWinControl
{
    ZQ_CLASS(TZQPopupListWindow)
public:
    explicit TZQPopupListWindow(TComponent* AOwner);
    ~TZQPopupListWindow() override;

    // Loads the list and, with items and a combo box that has a parent, shows it next to the
    // combo box without taking the focus; Text is what closing by cancel restores.
    virtual void ShowList(const String& Text);
    virtual void HideList(const bool Restore);
    bool ListVisible() const { return FListIsVisible; }
    void MoveSelectedIdx(const TMoveDistance Distance);
    // Writes the text of the selected row into the combo box and closes the list.
    virtual void SelectCurrentItem();
    // The combo box's text changed: the nearest entry becomes the selection.
    void EditTextChanged();
    virtual void InvalidateDrawCache();
    virtual int32_t TotalItemCount() = 0;
    virtual int32_t IndexOf(const String& Text);
    virtual int32_t IndexOfNearest(const String& Text);
    virtual void SelectCacheItem(const int32_t CacheIdx);
    virtual void SelectItemText(String Text);

    // Selection and scrolling; each keeps the selected row visible and the scroll bar on it.
    void SetSelectedItemIdx(int32_t Index);
    void SetItemIdxOffset(int32_t Offset);
    void LimitItemIdxOffset();
    void SelectNearestEntry();
    void SetupScrollBarRange();
    void SetupDrawCacheSize();

    // Geometry: the row height is measured once, in the combo box's font.
    virtual int32_t ItemHeight();
    virtual int32_t VisibleItemCount();
    // The cache entry of a row, fetched first when it is not valid; nullptr outside the cache.
    virtual TPopupListDrawCacheItem* FetchCacheItem(const int32_t CacheIdx);
    String GetCacheItemText(const int32_t CacheIdx);
    virtual void PaintCacheItem(const int32_t CacheIdx);
    String ComboBoxText() const;

    TZQCustomComboBox* GetComboBox() const { return FComboBox; }
    TZQScrollBar* GetScrollBar() const { return FScrollBar; }
    TScrollBarPanel* GetScrollBarPanel() const { return FScrollBarPanel; }
    TPopupListSizeGrip* GetBottomSizeGrip() const { return FBottomSizeGrip; }
    TPopupListSizeGrip* GetTopSizeGrip() const { return FTopSizeGrip; }
    int32_t GetSelectedIdx() const { return FSelectedIdx; }
    int32_t GetItemIdxOffset() const { return FItemIdxOffset; }
    int32_t GetDrawCacheCount() const { return FDrawCache->GetCount(); }
    const String& GetSavedText() const { return FSavedText; }

    // The scroll bar's callbacks: its position is the selected index, its page the row count.
    void OnScrollBarPosChange(const int32_t OldPos, const int32_t NewPos);
    int32_t OnCalcPageSize();

protected:
    // Descendants store the text of the absolute Index, the empty string when out of range.
    virtual void FetchItem(const int32_t Index, TPopupListDrawCacheItem* Item);
    // True: the row was drawn and the default drawing is skipped.
    virtual bool DrawItem(TObject* Item, const TRect& Rect, const bool Selected);
    virtual TPopupListDrawCacheItemClass DrawCacheItemCreateClass();
    // Called at the start of ShowList, before the items are counted.
    virtual void LoadList() {}
    void ChangeDrawColors(const bool Selected, const bool Prefix);

    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;
    void WMMouseActivate(TMessage& Message);
    void CMMouseWheel(TCMMouseWheel Message);
    void WMSize(TWMSize Message);

private:
    void PaintRow(const int32_t CacheIdx);

    TZQCustomComboBox* FComboBox = nullptr;
    TZQScrollBar* FScrollBar = nullptr;
    TScrollBarPanel* FScrollBarPanel = nullptr;
    int32_t FItemHeightCache = 0;
    int32_t FSelectedIdx = 0;
    int32_t FItemIdxOffset = 0;
    std::unique_ptr<TZQObjectList> FDrawCache; // owns its entries, one per visible row
    bool FListIsVisible = false;
    String FSavedText;
    TPopupListSizeGrip* FBottomSizeGrip = nullptr;
    TPopupListSizeGrip* FTopSizeGrip = nullptr;
};
