/*
 * A sheet keeps its parent window and its membership in a page control in step. Whether it is
 * moved through SetPageControl or SetParent, it leaves the old page control first, then changes
 * parent, then is inserted as a page. Positions are looked up in the page control's list on
 * request, and changes that affect the tab are passed on through TabChanged.
 */
#include "platform/vcl/TabSheet.h"

#include "platform/vcl/PageControl.h"

ZQ_IMPLEMENT_CLASS(TTabSheet, TWinControl, [](TClassBuilder<TTabSheet>& B) {
    B.Str("Caption", &TTabSheet::GetCaption, &TTabSheet::SetCaption);
    // The defaults given here match the initial values of the fields in the class; change them
    // together.
    B.Integer("ImageIndex", &TTabSheet::GetImageIndex, &TTabSheet::SetImageIndex).Default(-1);
    B.Integer("PageIndex", &TTabSheet::GetPageIndex, &TTabSheet::SetPageIndex).NotStored();
    B.Bool("TabVisible", &TTabSheet::GetTabVisible, &TTabSheet::SetTabVisible).Default(true);
})

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    FControlStyle =
        TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    // Hidden until its page control shows it as the active page.
    SetVisible(false);
    SetAlign(alClient);
}

TTabSheet::~TTabSheet()
{
    // Leaves the page list first, so that the page control does not keep a pointer to a freed
    // sheet.
    if (FPageControl)
        FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* Value)
{
    if (FPageControl == Value)
        return;
    if (FPageControl)
        FPageControl->RemovePage(this);
    // Marks the SetParent call as coming from here. The flag has to be reset on an exception too,
    // or later calls to SetParent would bypass the page handling.
    FSettingPageControl = true;
    try {
        TWinControl::SetParent(Value);
    } catch (...) {
        FSettingPageControl = false;
        throw;
    }
    FSettingPageControl = false;
    if (Value)
        Value->InsertPage(this);
}

void TTabSheet::SetParent(TWinControl* AParent)
{
    // TWinControl::SetParent may be reached through this override while SetPageControl runs;
    // passing it straight on avoids starting the page change again.
    if (FSettingPageControl) {
        TWinControl::SetParent(AParent);
        return;
    }
    // A null parent fails the cast as well and takes the path below, which removes the page.
    if (auto* pages = dynamic_cast<TPageControl*>(AParent)) {
        SetPageControl(pages);
        return;
    }
    if (FPageControl)
        FPageControl->RemovePage(this);
    TWinControl::SetParent(AParent);
}

int TTabSheet::GetPageIndex() const
{
    if (!FPageControl)
        return -1;
    for (int i = 0; i < FPageControl->GetPageCount(); ++i)
        if (FPageControl->GetPages(i) == this)
            return i;
    return -1;
}

void TTabSheet::SetPageIndex(int Value)
{
    if (FPageControl && Value != GetPageIndex())
        FPageControl->MovePage(this, Value);
}

int TTabSheet::GetTabIndex() const
{
    if (!FPageControl || !FTabVisible)
        return -1;
    int tab = 0;
    for (int i = 0; i < FPageControl->GetPageCount(); ++i) {
        TTabSheet* page = FPageControl->GetPages(i);
        if (page == this)
            return tab;
        // Adds 1 for a visible tab and 0 for a hidden one: with pages A, B (hidden) and C, the tab
        // index of C is 1 while its page index is 2.
        tab += page->FTabVisible;
    }
    return -1;
}

void TTabSheet::SetTabVisible(bool Value)
{
    if (FTabVisible == Value)
        return;
    FTabVisible = Value;
    TabChanged();
}

void TTabSheet::SetImageIndex(int Value)
{
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    TabChanged();
}

void TTabSheet::TabChanged()
{
    if (FPageControl)
        FPageControl->UpdateTabs();
}

void TTabSheet::Dispatch(TMessage& Message)
{
    // The inherited handling runs first, so the tabs are updated after the base class has dealt
    // with the new caption.
    TWinControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED)
        TabChanged();
}
