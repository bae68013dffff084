// TPageControl: a stack of TTabSheet pages over the tab control window class, one tab per page
// whose TabVisible is set. A click on a tab, Left/Right on the focused control, or Ctrl+Tab and
// Ctrl+Shift+Tab anywhere inside it turn to another page; OnChanging may refuse the change and
// OnChange follows it. The active page alone is shown, filling the display area.
//
// As a dock site it takes each docked control onto a new sheet of its own, captioned with the
// control's caption; a control that leaves takes its sheet along, and a tab dragged away starts a
// dock drag of its control.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Event.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/TabSheet.h"
#include "platform/win/TabControl.h"

using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl
{
    ZQ_CLASS(TPageControl)
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int GetPageCount() const { return int(FPages.size()); }
    TTabSheet* GetPages(int Index) const { return FPages[size_t(Index)]; }
    TTabSheet* GetActivePage() const { return FActivePage; }
    // A sheet of another page control is ignored; nullptr shows no page.
    void SetActivePage(TTabSheet* Page);
    int GetActivePageIndex() const;
    void SetActivePageIndex(int Value);
    // The selected tab among the visible ones (-1 for none).
    int GetTabIndex() const;
    void SetTabIndex(int Value);
    bool GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);
    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* Value);

    // The page after (or before) CurPage, round the end; only pages with a tab when
    // CheckTabVisible. nullptr when there is none.
    TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
    // Turns to the next page as a user would: OnChanging may refuse, OnChange follows.
    void SelectNextPage(bool GoForward, bool CheckTabVisible = true);
    // The visible tab at (X, Y) in client coordinates, -1 for none.
    int IndexOfTabAt(int X, int Y);
    // The area the pages fill, in client coordinates.
    TRect GetDisplayRect();

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void AdjustClientRect(TRect& Rect) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual bool CanChange();
    virtual void Change();
    void DoAddDockClient(TControl* Client, const TRect& ARect) override;
    void DoRemoveDockClient(TControl* Client) override;

    void CNNotify(TMessage& Message);
    void CMDialogKey(TCMDialogKey Message);
    void CMDockClient(TCMDockClient Message);
    void CMUnDockClient(TCMUnDockClient Message);
    void CMMouseLeave(TMessage& Message);
    void WMLButtonDown(TWMLButtonDown Message);

private:
    friend class TTabSheet;
    class TImages;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void MovePage(TTabSheet* Page, int NewIndex);
    // Rebuilds the window's tabs from the pages and selects the active page's tab.
    void UpdateTabs();
    void ShowActivePage(TTabSheet* Previous);
    TTabSheet* PageOfTab(int TabIndex) const;
    TTabSheet* PageOfDockClient(TControl* Client) const;
    void ImageListChange(TObject* Sender);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    bool FHotTrack = false;
    TCustomImageList* FImages = nullptr;
    std::unique_ptr<TChangeLink> FImageChangeLink;
    std::unique_ptr<TImages> FTabImages;
    TTabSheet* FNewDockSheet = nullptr;  // the sheet a control being docked goes onto
    TTabSheet* FUndockingPage = nullptr; // the sheet of a control that is leaving
};
