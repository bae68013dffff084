// The gallery's Window menu and its arrangement of page dock forms: "New window" makes a page
// dock form, "Dock page" docks a new instance of a page into the window in front (or a new one),
// and gallery pages dragged by their caption onto a window dock there as tabs. Below the commands
// the menu lists the windows, each checked while it shows. The whole arrangement (windows,
// bounds, pages, active pages) is stored in the gallery's settings file when the main window
// closes and restored at the next start.
#pragma once

#include <vector>

#include "apps/gallery/GalleryPageRegistry.h"
#include "cmmctrls/ZQPageDockForm.h"
#include "platform/vcl/Menus.h"

class TGalleryMainWindow;

class TGalleryWindows
{
public:
    TGalleryWindows(TGalleryMainWindow& Main, const std::vector<TGalleryPageInfo>& Pages,
                    std::vector<TClass> PageClasses);
    ~TGalleryWindows();
    TGalleryWindows(const TGalleryWindows&) = delete;
    TGalleryWindows& operator=(const TGalleryWindows&) = delete;

    TMenuItem* GetWindowMenu() const { return FWindowMenu; }
    TMenuItem* GetNewWindowItem() const { return FNewWindow; }
    TMenuItem* GetDockPageItem(size_t Index) const { return FDockItems.at(Index); }

    // A new, shown page dock form, placed a little below and right of the last one.
    TZQPageDockForm* NewWindow();
    // A new instance of the page at Index, docked as a tab into the window in front (a new one
    // when there is none); answers that window.
    TZQPageDockForm* DockPage(size_t Index);
    // The arrangement into the settings file, and back; false (Error set) when saving failed.
    bool Store(String* Error = nullptr);
    void Restore();

private:
    TMenuItem* FWindowMenu = nullptr;
    TMenuItem* FNewWindow = nullptr;
    std::vector<TMenuItem*> FDockItems;
    std::vector<TClass> FPageClasses;
    int FMade = 0;
};
