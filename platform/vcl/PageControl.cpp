/*
 * Implements a tabbed container over a native tab window, keeping three things in step: the page
 * list, the active page and the window's tabs. Tabs stand for visible pages only, so tab and page
 * indices differ once a page is hidden. Changes made in code go through SetActivePage and raise no
 * events; user changes arrive through CNNotify or SelectNextPage, which ask OnChanging first and
 * report OnChange afterwards. Docking a control wraps it in a new sheet, and undocking it deletes
 * that sheet. The page list works without a window, and CreateWnd fills the tabs in later.
 */
#include "platform/vcl/PageControl.h"

#include <algorithm>

#include "platform/vcl/ControlPublish.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DragObject.h"

ZQ_IMPLEMENT_CLASS(TPageControl, TWinControl, [](TClassBuilder<TPageControl>& B) {
    B.Object("ActivePage", &TPageControl::GetActivePage, &TPageControl::SetActivePage);
    B.Bool("HotTrack", &TPageControl::GetHotTrack, &TPageControl::SetHotTrack).Default(false);
    B.Object("Images", &TPageControl::GetImages, &TPageControl::SetImages);
    PublishAppearance(B, clBtnFace);
    PublishTabbing(B, true);
    PublishDocking(B, false);
    B.Event("OnChange", &TPageControl::OnChange);
    B.Event("OnChanging", &TPageControl::OnChanging);
    PublishMouseEvents(B);
})

// Hands the tab control the page control's image list to draw the tabs' images with.
class TPageControl::TImages : public IZQTabImages
{
public:
    // Keeps a plain pointer back, which is enough because the page control owns this object.
    explicit TImages(TPageControl* Owner) : FOwner(Owner) {}
    SIZE ImageSize() const override
    {
        // The list is looked up at every call, so replacing the images needs no new adapter.
        TCustomImageList* list = FOwner->FImages;
        return list ? SIZE{list->GetWidth(), list->GetHeight()} : SIZE{0, 0};
    }
    void DrawImage(HDC Dc, int Index, int X, int Y, bool Enabled) const override
    {
        if (!FOwner->FImages)
            return;
        // The canvas only borrows the caller's context; the handle is taken out again before the
        // canvas is destroyed.
        TCanvas canvas;
        canvas.SetHandle(Dc);
        FOwner->FImages->Draw(&canvas, X, Y, Index, Enabled);
        canvas.SetHandle(nullptr);
    }

private:
    TPageControl* FOwner;
};

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner), FImageChangeLink(std::make_unique<TChangeLink>()),
      FTabImages(std::make_unique<TImages>(this))
{
    FColor = clBtnFace;
    FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
    SetTabStop(true);
    SetBounds(FLeft, FTop, 289, 193);
    FImageChangeLink->OnChange = [this](TObject* Sender) { ImageListChange(Sender); };
}

TPageControl::~TPageControl()
{
    // The sheets stay children until the window control frees them; they are pages no longer.
    for (TTabSheet* page : FPages)
        page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
    // The image list can outlive this control, and the link registered with it is about to be
    // freed.
    if (FImages)
        FImages->UnRegisterChanges(FImageChangeLink.get());
}

// ---- Pages -----------------------------------------------------------------------------------

void TPageControl::InsertPage(TTabSheet* Page)
{
    // Page must not be null or in the list already. Its tab is made before it is activated, so
    // there is a tab to select; while loading, the choice of the active page is left to Loaded.
    FPages.push_back(Page);
    Page->FPageControl = this;
    UpdateTabs();
    // A first page shows at once, so the selected tab never stands over an empty page.
    if (!FActivePage && !IsLoading() && Page->GetTabVisible())
        SetActivePage(Page);
}

void TPageControl::RemovePage(TTabSheet* Page)
{
    auto it = std::find(FPages.begin(), FPages.end(), Page);
    if (it == FPages.end())
        return;
    TTabSheet* next = nullptr;
    if (Page == FActivePage && !IsDestroying()) {
        // The successor is sought while Page still has its place in the list: with A, B, C and B
        // active it is C. A sole visible page finds itself, which counts as no successor.
        next = FindNextPage(Page, true, true);
        if (next == Page)
            next = nullptr;
    }
    FPages.erase(std::find(FPages.begin(), FPages.end(), Page));
    Page->FPageControl = nullptr;
    if (Page == FActivePage) {
        // Cleared before the successor is activated, so that ShowActivePage gets no previous page
        // and leaves the departing one alone.
        FActivePage = nullptr;
        if (next)
            SetActivePage(next);
    }
    if (Page == FUndockingPage)
        FUndockingPage = nullptr;
    // Has to come last: until now the window still held the removed page's tab, so an index sent
    // by SetActivePage could mean another tab. This rewrites the tabs and selects again.
    UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* Page, int NewIndex)
{
    auto it = std::find(FPages.begin(), FPages.end(), Page);
    if (it == FPages.end())
        return;
    FPages.erase(it);
    // NewIndex counts positions after the removal. Moving A to 2 in A, B, C, D gives B, C, A, D,
    // and an index of 99 is cut to 3, the end.
    NewIndex = std::clamp(NewIndex, 0, int(FPages.size()));
    FPages.insert(FPages.begin() + NewIndex, Page);
    UpdateTabs();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const
{
    int count = int(FPages.size());
    if (count == 0)
        return nullptr;
    auto it = std::find(FPages.begin(), FPages.end(), CurPage);
    // A page that is not in the list, null included, starts the search just outside the end it
    // comes from: forward begins with page 0, backward with the last page.
    int start = it == FPages.end() ? (GoForward ? count - 1 : 0) : int(it - FPages.begin());
    int i = start;
    do {
        // Adding count - 1 steps back without going negative: from page 0 of 4, (0 + 3) % 4 is 3.
        // The starting page is tested last, so the result can be CurPage itself.
        i = (i + (GoForward ? 1 : count - 1)) % count;
        TTabSheet* page = FPages[size_t(i)];
        if (!CheckTabVisible || page->GetTabVisible())
            return page;
    } while (i != start);
    return nullptr;
}

TTabSheet* TPageControl::PageOfTab(int TabIndex) const
{
    if (TabIndex < 0)
        return nullptr;
    // A hidden page fails the first test and leaves TabIndex uncounted. With A, hidden B and C,
    // tab 1 drops to 0 at A, skips B and finds C.
    for (TTabSheet* page : FPages)
        if (page->GetTabVisible() && TabIndex-- == 0)
            return page;
    return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* Page)
{
    // A page of another control is ignored; null is let through and means no active page.
    if (Page && Page->FPageControl != this)
        return;
    if (Page != FActivePage) {
        TTabSheet* previous = FActivePage;
        FActivePage = Page;
        ShowActivePage(previous);
    }
    // Sent even when the active page is unchanged, which brings a window whose selection has
    // drifted back into line. A hidden page has no tab to select.
    if (HandleAllocated() && Page && Page->GetTabIndex() >= 0)
        SendMessage(GetHandleNoCreate(), TCM_SETCURSEL, WPARAM(Page->GetTabIndex()), 0);
}

void TPageControl::ShowActivePage(TTabSheet* Previous)
{
    TCustomForm* form = GetParentForm(this);
    TWinControl* focused = form ? form->GetActiveControl() : nullptr;
    // Determined before any page is shown or hidden, since hiding the old page could itself move
    // the focus.
    bool focusLeaves = Previous && focused && (focused == Previous || Previous->ContainsControl(focused));
    // The new page is raised and shown before the old one hides, so the display area is not left
    // bare between the two.
    if (FActivePage) {
        FActivePage->BringToFront();
        FActivePage->SetVisible(true);
    }
    // The focus goes to the page control before its page hides, never out of the form.
    if (focusLeaves && CanFocus())
        SetFocus();
    if (Previous)
        Previous->SetVisible(false);
}

int TPageControl::GetActivePageIndex() const
{
    return FActivePage ? FActivePage->GetPageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int Value)
{
    // An index out of range deactivates the current page, whereas SetTabIndex ignores a tab that
    // does not exist.
    SetActivePage(Value >= 0 && Value < GetPageCount() ? FPages[size_t(Value)] : nullptr);
}

int TPageControl::GetTabIndex() const
{
    // After a click the window's selection is ahead of FActivePage, and Change relies on getting
    // the newer one here.
    if (HandleAllocated())
        return int(SendMessage(GetHandleNoCreate(), TCM_GETCURSEL, 0, 0));
    return FActivePage ? FActivePage->GetTabIndex() : -1;
}

void TPageControl::SetTabIndex(int Value)
{
    if (TTabSheet* page = PageOfTab(Value))
        SetActivePage(page);
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible)
{
    TTabSheet* page = FindNextPage(FActivePage, GoForward, CheckTabVisible);
    // OnChanging is asked only when there is another page to go to, and while the old page is
    // still active.
    if (!page || page == FActivePage || !CanChange())
        return;
    SetActivePage(page);
    Change();
}

int TPageControl::IndexOfTabAt(int X, int Y)
{
    TCHITTESTINFO hit;
    hit.pt = POINT{X, Y};
    // Gives -1 for a point off the tabs, which PageOfTab turns into nullptr.
    return int(SendMessage(GetHandle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

TRect TPageControl::GetDisplayRect()
{
    // Without a window AdjustClientRect cannot take off the tab row, and the result would cover
    // the whole client area.
    HandleNeeded();
    TRect r = GetClientRect();
    AdjustClientRect(r);
    return r;
}

bool TPageControl::CanChange()
{
    // Stays true without a handler; a handler refuses by clearing it.
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

void TPageControl::Change()
{
    // Takes over the tab the window has selected before OnChange runs, so the handler already sees
    // the new page.
    if (HandleAllocated())
        SetActivePage(PageOfTab(GetTabIndex()));
    // OnChange may free the control: nothing after it.
    if (OnChange)
        OnChange(this);
}

void TPageControl::SetHotTrack(bool Value)
{
    if (FHotTrack == Value)
        return;
    FHotTrack = Value;
    // The tracking style is applied in CreateParams, so a new window is needed for it to take
    // effect.
    RecreateWnd();
}

void TPageControl::SetImages(TCustomImageList* Value)
{
    if (FImages == Value)
        return;
    if (FImages)
        FImages->UnRegisterChanges(FImageChangeLink.get());
    FImages = Value;
    if (FImages) {
        FImages->RegisterChanges(FImageChangeLink.get());
        // Asks to be told when the list is freed; Notification then resets FImages before it can
        // dangle.
        FImages->FreeNotification(this);
    }
    // The window receives the adapter, not an image list handle, and null when there are no
    // images.
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), TCM_SETIMAGELIST, 0,
                    reinterpret_cast<LPARAM>(FImages ? FTabImages.get() : nullptr));
    UpdateTabs();
}

void TPageControl::ImageListChange(TObject*)
{
    if (HandleAllocated())
        Invalidate();
    Realign(); // the row's height follows the images'
}

void TPageControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages)
        SetImages(nullptr);
}

// ---- Window ----------------------------------------------------------------------------------

void TPageControl::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, WC_TABCONTROL);
    // Keeps the tab window from painting over its pages.
    Params.Style |= WS_CLIPCHILDREN;
    if (FHotTrack)
        Params.Style |= TCS_HOTTRACK;
}

void TPageControl::CreateWnd()
{
    TWinControl::CreateWnd();
    // A new window, also one made by RecreateWnd, knows neither images nor tabs. The images go
    // first, so they are in place when the tabs are added.
    if (FImages)
        SendMessage(GetHandleNoCreate(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FTabImages.get()));
    UpdateTabs();
}

void TPageControl::UpdateTabs()
{
    if (!HandleAllocated())
        return;
    HWND h = GetHandleNoCreate();
    // The window's tabs are set over in place rather than made anew, so that a tab whose text
    // stays keeps what the window measured of it: with many pages, measuring every tab again at
    // every change would cost the square of their number.
    int have = int(SendMessage(h, TCM_GETITEMCOUNT, 0, 0));
    int count = 0;
    for (TTabSheet* page : FPages) {
        if (!page->GetTabVisible())
            continue;
        // The item points into this string, so it has to live until SendMessage returns.
        String caption = page->GetCaption();
        TCITEM item;
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
        item.pszText = caption.data();
        item.iImage = page->GetImageIndex();
        item.lParam = reinterpret_cast<LPARAM>(page);
        // With 2 tabs present and 4 visible pages, tabs 0 and 1 are set over and 2 and 3 are
        // inserted.
        SendMessage(h, count < have ? TCM_SETITEM : TCM_INSERTITEM, WPARAM(count),
                    reinterpret_cast<LPARAM>(&item));
        ++count;
    }
    // Surplus tabs go from the end, so the remaining indices hold: with 3 tabs and 2 visible
    // pages, tab 2 is deleted.
    while (have > count)
        SendMessage(h, TCM_DELETEITEM, WPARAM(--have), 0);
    // Reusing tabs in place can leave the selection on a tab that now belongs to another page.
    if (FActivePage && FActivePage->GetTabIndex() >= 0)
        SendMessage(h, TCM_SETCURSEL, WPARAM(FActivePage->GetTabIndex()), 0);
    Realign();
}

void TPageControl::AdjustClientRect(TRect& Rect)
{
    TWinControl::AdjustClientRect(Rect);
    if (!HandleAllocated())
        return;
    RECT r = Rect;
    // FALSE turns the window's rectangle into the display area inside it; TRUE would do the
    // reverse.
    SendMessage(GetHandleNoCreate(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    Rect = r;
}

void TPageControl::AlignControls(TControl* AControl, TRect& Rect)
{
    TWinControl::AlignControls(AControl, Rect);
    // Hidden pages are passed over by the alignment; they take the display area all the same,
    // so that every page has its size before it shows.
    if (!HandleAllocated())
        return;
    TRect display = GetDisplayRect();
    for (TTabSheet* page : FPages)
        if (!page->GetVisible() && page->GetBoundsRect() != display)
            page->SetBoundsRect(display);
}

void TPageControl::Loaded()
{
    TWinControl::Loaded();
    // Starting from no page going forward, this picks the first visible one, as InsertPage
    // activates none during loading.
    if (!FActivePage)
        SetActivePage(FindNextPage(nullptr, true, true));
    UpdateTabs();
}

// Walks a copy of the list, so Proc may add or remove pages without upsetting the loop.
void TPageControl::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    (void)Root;
    // The pages in page order, which is the order they are read back in.
    for (TTabSheet* page : std::vector<TTabSheet*>(FPages))
        Proc(page);
}

// ---- Messages --------------------------------------------------------------------------------

void TPageControl::CNNotify(TMessage& Message)
{
    auto* hdr = reinterpret_cast<NMHDR*>(Message.LParam);
    if (hdr->code == TCN_SELCHANGING) {
        // A result of 1 makes the window keep its present tab.
        Message.Result = CanChange() ? 0 : 1;
    } else if (hdr->code == TCN_SELCHANGE) {
        Change();
    }
}

void TPageControl::CMDialogKey(TCMDialogKey Message)
{
    HWND focus = GetFocus();
    // The focus must be on this control or inside it, so Ctrl+Tab elsewhere on the form does not
    // turn its pages.
    bool inside =
        HandleAllocated() && focus && (focus == GetHandleNoCreate() || IsChild(GetHandleNoCreate(), focus));
    if (inside && Message.CharCode() == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        Message.Result = 1;
        SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
        return;
    }
    TWinControl::Dispatch(Message);
}

void TPageControl::CMMouseLeave(TMessage& Message)
{
    // The native window learns of the pointer leaving through its own message, as the framework's
    // one means nothing to it.
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), WM_MOUSELEAVE, 0, 0);
    TWinControl::Dispatch(Message);
}

void TPageControl::WMLButtonDown(TWMLButtonDown Message)
{
    TFreedWatch watch(this);
    // The framework's press handling, step by step: selecting the tab runs OnChanging and
    // OnChange, and a handler that frees the control must find nothing touching it afterwards.
    bool twice = Message.Msg == WM_LBUTTONDBLCLK;
    SendCancelMode(this);
    // The native window handles the press here and can send its selection notifications back into
    // CNNotify before this returns.
    DefaultHandler(Message);
    if (watch.Freed())
        return;
    SetMouseCapture(true);
    if (twice)
        DblClick();
    else
        FControlState << csClicked;
    if (watch.Freed())
        return;
    DoMouseDown(Message, mbLeft, twice ? TShiftState{ssDouble} : TShiftState{});
    // Freed must be tested first: the other two conditions read the object.
    if (watch.Freed() || !GetDockSite() || IsDesigning())
        return;
    // A press on the tab of a docked control may be the start of dragging it out.
    TTabSheet* page = PageOfTab(IndexOfTabAt(Message.XPos(), Message.YPos()));
    // A press off the tabs gives no page and ends the loop before its first pass.
    for (int i = 0; page && i < GetDockClientCount(); ++i) {
        TControl* client = GetDockClients(i);
        if (client->GetParent() == page) {
            client->BeginDrag(false);
            return;
        }
    }
}

// ---- Docking ---------------------------------------------------------------------------------

TTabSheet* TPageControl::PageOfDockClient(TControl* Client) const
{
    for (TTabSheet* page : FPages)
        if (Client->GetParent() == page)
            return page;
    return nullptr;
}

void TPageControl::CMDockClient(TCMDockClient Message)
{
    // FNewDockSheet is set just for the duration of Dock, telling DoAddDockClient which sheet
    // takes the client. If anything throws, the pointer is cleared before the sheet is deleted,
    // and Result stays 0.
    TControl* client = Message.DockSource()->GetControl();
    Message.Result = 0;
    auto* sheet = new TTabSheet(this);
    sheet->SetCaption(client->GetCaption());
    FNewDockSheet = sheet;
    try {
        sheet->SetPageControl(this);
        client->Dock(this, Rect(0, 0, sheet->GetClientWidth(), sheet->GetClientHeight()));
    } catch (...) {
        FNewDockSheet = nullptr;
        delete sheet;
        throw;
    }
    FNewDockSheet = nullptr;
    client->SetAlign(alClient);
    // A hidden client gets its sheet but does not take the selection.
    if (client->GetVisible())
        SetActivePage(sheet);
    Message.Result = 1;
}

void TPageControl::DoAddDockClient(TControl* Client, const TRect& ARect)
{
    if (!FNewDockSheet) {
        TWinControl::DoAddDockClient(Client, ARect);
        return;
    }
    // The parent is set first, because the bounds are relative to it.
    Client->SetParent(FNewDockSheet);
    Client->SetBoundsRect(Rect(0, 0, FNewDockSheet->GetClientWidth(), FNewDockSheet->GetClientHeight()));
}

void TPageControl::CMUnDockClient(TCMUnDockClient Message)
{
    Message.Result = 0;
    // Only notes the sheet and releases the alignment; DoRemoveDockClient deletes the sheet once
    // the client is out.
    if (TTabSheet* page = PageOfDockClient(Message.Client())) {
        FUndockingPage = page;
        Message.Client()->SetAlign(alNone);
    }
}

void TPageControl::DoRemoveDockClient(TControl* Client)
{
    TTabSheet* page = FUndockingPage;
    if (!page || IsDestroying())
        return;
    // Cleared before the steps below, whose event handlers could come back here and find a sheet
    // already being removed.
    FUndockingPage = nullptr;
    // The client leaves its sheet before the sheet goes, which would free it along.
    if (Client->GetParent() == page)
        Client->SetParent(nullptr);
    // Moves on while the sheet is still in the list, so OnChanging and OnChange run, unlike the
    // silent switch in RemovePage.
    if (page == FActivePage)
        SelectNextPage(true);
    delete page;
}

void TPageControl::Dispatch(TMessage& Message)
{
    // Handlers that want the default treatment call TWinControl::Dispatch themselves; calling this
    // method again would recurse without end.
    switch (Message.Msg) {
    case CN_NOTIFY: CNNotify(Message); break;
    case CM_DIALOGKEY: CMDialogKey(TCMDialogKey{Message}); break;
    case CM_DOCKCLIENT: CMDockClient(TCMDockClient{Message}); break;
    case CM_UNDOCKCLIENT: CMUnDockClient(TCMUnDockClient{Message}); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: WMLButtonDown(TWMLButtonDown{Message}); break;
    default: TWinControl::Dispatch(Message);
    }
}
