// The gallery's main window: one button per registered page; a click opens that page. Its menu
// bar opens the pages too (Pages) and shows the package's About text (Help). Closing the main
// window ends the gallery.
#pragma once

#include <functional>
#include <vector>

#include "apps/gallery/GalleryPageRegistry.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

// Appends an item to a menu of the gallery's menu bar.
TMenuItem* AddGalleryMenuItem(TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick = nullptr);

class TGalleryMainWindow
{
public:
    // Makes the application's main form, so it must be made before any page.
    TGalleryMainWindow(const std::vector<TGalleryPageInfo>& Pages,
                       std::function<void(size_t Index)> OpenPage);
    ~TGalleryMainWindow();
    TGalleryMainWindow(const TGalleryMainWindow&) = delete;
    TGalleryMainWindow& operator=(const TGalleryMainWindow&) = delete;

    TForm* GetForm() const { return FForm; }
    TButton* GetPageButton(size_t Index) const { return FButtons.at(Index); }
    TMainMenu* GetMenu() const { return FMenu; }

private:
    TForm* FForm = nullptr;
    std::vector<TButton*> FButtons;
    TMainMenu* FMenu = nullptr;
};
