// TTabSheet: one page of a TPageControl. It fills the page control's display area and is shown
// only while it is the active page; its Caption is the text of its tab. A sheet whose TabVisible
// is false keeps its place among the pages but has no tab.
#pragma once

#include "platform/vcl/WinControl.h"

class TPageControl;

class TTabSheet : public TWinControl
{
    ZQ_CLASS(TTabSheet)
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* GetPageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    // The place among the page control's pages (-1 without one); setting it moves the page.
    int GetPageIndex() const;
    void SetPageIndex(int Value);
    // The place of the sheet's tab among the visible tabs, -1 while it has none.
    int GetTabIndex() const;
    bool GetTabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);

    // A sheet put into a page control as a child becomes one of its pages.
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& Message) override;

private:
    friend class TPageControl;
    void TabChanged();

    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
    int FImageIndex = -1;
    bool FSettingPageControl = false;
};
