// The gallery page of list views: the home folder in report view (name, size, modified, type),
// sorted by the column whose header was clicked, and a virtual list of 1,000,000 rows that
// OnData describes as they are shown.
#pragma once

#include "apps/gallery/GalleryPage.h"

class TListItem;
class TZQListView;

class TListViewPage : public TGalleryPage
{
public:
    TListViewPage() { Load("ListViewPage"); }

    // A folder entry and a row deep in the virtual list selected.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void FillFolder();
    void SortBy(int Column);
    void SetStatus(const String& Text);

    String FFolder;
    TZQListView* FFiles = nullptr;
    TZQListView* FVirtual = nullptr;
    int FSortColumn = 0;
    bool FDescending = false;
};
