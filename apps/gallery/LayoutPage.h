// The gallery page laid out like a file manager: a folder panel, a splitter that keeps its share
// of the window (and its place in the gallery's settings file), and a scroll box of file tiles.
#pragma once

#include <vector>

#include "apps/gallery/GalleryPage.h"
#include "base/ZQValueStorage.h"

class TLayoutPage : public TGalleryPage
{
public:
    TLayoutPage() { Load("LayoutPage"); }
    ~TLayoutPage() override;

    // The file tiles scrolled down a little.
    void PrepareScreenshot() override;

    static constexpr int TileCount = 150; // each a panel with a label under it
    static constexpr int TileWidth = 96, TileHeight = 64, LabelHeight = 16, Gap = 8;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void OpenSettings();
    void StoreSplit();
    void MakeTiles();
    // Lines the tiles up in as many columns as the box is wide.
    void ArrangeTiles();
    void SetStatus(const String& Text);

    TComPtr<IZQValueStorage> FStorage;
    std::vector<TControl*> FTiles;  // the panels
    std::vector<TControl*> FLabels; // the labels under them
    bool FArranging = false;
};
