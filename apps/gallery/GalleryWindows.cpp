/*
 * Adds the Window menu to the main window's bar and manages the page dock forms behind it. The
 * menu items call NewWindow and DockPage, and the main form's OnClose calls Store. Store and
 * Restore both go through the shared gallery settings.
 */
#include "apps/gallery/GalleryWindows.h"

#include <cstdio>

#include "apps/gallery/GalleryMainWindow.h"
#include "apps/gallery/GallerySettings.h"
#include "cmmctrls/ZQWindowList.h"
#include "controls/ZQNewWindowRect.h"
#include "platform/win/Screen.h"

namespace {
// How far each new window stands from the one made before it.
constexpr int CascadeStep = 24;
} // namespace

TGalleryWindows::TGalleryWindows(TGalleryMainWindow& Main, const std::vector<TGalleryPageInfo>& Pages,
                                 std::vector<TClass> PageClasses)
    : FPageClasses(std::move(PageClasses))
{
    // With Pages and Help on the bar the count is 2, so the menu goes in at 1; an empty bar takes
    // it at 0.
    TMenuItem* bar = Main.GetMenu()->GetItems();
    FWindowMenu = new TMenuItem(Main.GetMenu());
    FWindowMenu->SetCaption("&Window");
    // Before Help, which stays last on the bar.
    bar->Insert(bar->GetCount() > 0 ? bar->GetCount() - 1 : 0, FWindowMenu);
    FNewWindow = AddGalleryMenuItem(FWindowMenu, "&New window", [this](TObject*) { NewWindow(); });
    FNewWindow->SetShortCut(ShortCut('N', TShiftState{ssCtrl}));
    TMenuItem* dock = AddGalleryMenuItem(FWindowMenu, "&Dock page");
    for (size_t i = 0; i < Pages.size(); ++i)
        FDockItems.push_back(AddGalleryMenuItem(dock, Pages[i].Title, [this, i](TObject*) { DockPage(i); }));
    AddGalleryMenuItem(FWindowMenu, "-");
    // The windows' entries go below.
    gWindowMenuItem = FWindowMenu;

    TForm* form = Main.GetForm();
    // The earlier handler is kept and runs first, so hooking the close event does not displace it.
    // A failed save is only reported, and the close goes on.
    TCloseEvent previous = form->OnClose;
    form->OnClose = [this, previous](TObject* Sender, TCloseAction& Action) {
        if (previous)
            previous(Sender, Action);
        String error;
        if (!Store(&error))
            std::fprintf(stderr, "zq-gallery: the window arrangement was not saved: %s\n", error.c_str());
    };
}

TGalleryWindows::~TGalleryWindows()
{
    // Another instance may have put its own menu in the global since, and that one must stay.
    if (gWindowMenuItem.Get() == FWindowMenu)
        gWindowMenuItem = nullptr;
}

TZQPageDockForm* TGalleryWindows::NewWindow()
{
    auto* form = new TZQPageDockForm(Application);
    // The offset wraps after eight windows so that they do not wander off the screen: at 96 dpi
    // the first stands at 0, the eighth at 168 and the ninth at 0 again.
    int step = ZQScaleToScreen(CascadeStep) * (FMade++ % 8);
    TRect r = NewWindowScreenRect;
    form->SetBounds(ZQScaleToScreen(r.left) + step, ZQScaleToScreen(r.top) + step,
                    ZQScaleToScreen(r.right - r.left), ZQScaleToScreen(r.bottom - r.top));
    form->GetFont()->SetName("MS Sans Serif");
    form->GetFont()->SetHeight(-11);
    form->Show();
    return form;
}

TZQPageDockForm* TGalleryWindows::DockPage(size_t Index)
{
    auto* window = dynamic_cast<TZQPageDockForm*>(ZQFindFirstWindow(TZQPageDockForm::StaticClass()));
    if (!window)
        window = NewWindow();
    TClass cls = FPageClasses.at(Index);
    // Create makes a fresh page that its form owns, apart from the one the gallery opens from its
    // buttons. It gives nullptr when the page's form is not a TGalleryPageForm; the window then
    // comes back without a new tab.
    auto* page = dynamic_cast<TControl*>(cls->Create(Application));
    if (page)
        page->ManualDock(window, nullptr, alNone);
    return window;
}

bool TGalleryWindows::Store(String* Error)
{
    // The window list goes into the shared storage first; the save after it then writes the
    // arrangement along with the other settings held there.
    ZQStoreWindowList(ZQGallerySettings());
    return ZQSaveGallerySettings(Error);
}

void TGalleryWindows::Restore()
{
    ZQLoadWindowList(ZQGallerySettings(), FWindowMenu);
}
