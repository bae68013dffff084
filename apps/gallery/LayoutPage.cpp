/*
 * Lays 150 made-up file tiles out in a scroll box beside a splitter whose split is kept in the
 * gallery's settings. PageCreate makes the tiles first and then loads the split. From then on each
 * FilesResize event runs ArrangeTiles again, and letting go of the splitter stores the split, as
 * does the destructor. FTiles and FLabels run in parallel, so one index names a tile and the label
 * under it.
 */
#include "apps/gallery/LayoutPage.h"

#include <cstdio>

#include "apps/gallery/GalleryPageRegistry.h"
#include "apps/gallery/GallerySettings.h"
#include "base/ZQCommon.h"
#include "controls/ZQPanel.h"
#include "controls/ZQScrollBox.h"
#include "controls/ZQSplitter.h"

static const TGalleryPageRegistration Registration{60, "Splitter, panel and scroll box",
                                                   MakeGalleryPage<TLayoutPage>};

namespace {
// Where the page keeps its split in the settings file.
const char* const SettingsKey = "\\Gallery\\LayoutPage";

const char* const Extensions[] = {".txt", ".png", ".cpp", ".pdf", ".zip", ".md"};
const TColor TileColors[] = {TColor(0xF0E0D0), TColor(0xD0F0D8), TColor(0xD8E0F8),
                             TColor(0xE8D8F0), TColor(0xD0E8F0), TColor(0xF0F0D0)};
} // namespace

// The form outlives this object (the base class frees it): store the split while both exist, and
// keep the form's events from reaching this object afterwards.
TLayoutPage::~TLayoutPage()
{
    StoreSplit();
    if (auto* box = Find<TZQScrollBox>("Files"))
        box->OnResize = nullptr;
    if (auto* splitter = Find<TZQSplitter>("Splitter1"))
        splitter->OnMouseUp = nullptr;
}

void TLayoutPage::SetStatus(const String& Text)
{
    if (auto* status = Find<TZQPanel>("Status"))
        status->SetCaption(Text);
}

// The gallery's one settings storage; what went wrong opening its file shows in the status.
void TLayoutPage::OpenSettings()
{
    String error;
    FStorage = TComPtr<IZQValueStorage>(ZQGallerySettings(&error));
    if (!error.empty())
        SetStatus("Settings file: " + error);
    if (auto* splitter = Find<TZQSplitter>("Splitter1")) {
        TZQKeyPathKeeper keep(FStorage.Get());
        if (ZQOpenAbsoluteKey(FStorage.Get(), SettingsKey, false))
            splitter->LoadData(FStorage.Get());
    }
}

// Does nothing until OpenSettings has set FStorage. The destructor calls this too, so an
// EZQException from the storage is turned into status text here: an exception leaving a destructor
// would end the program.
void TLayoutPage::StoreSplit()
{
    auto* splitter = Find<TZQSplitter>("Splitter1");
    if (!splitter || !FStorage)
        return;
    try {
        TZQKeyPathKeeper keep(FStorage.Get());
        ZQOpenAbsoluteKey(FStorage.Get(), SettingsKey, true);
        splitter->StoreData(FStorage.Get());
    } catch (const EZQException& e) {
        SetStatus(String("Split not saved: ") + e.what());
        return;
    }
    String error;
    if (!ZQSaveGallerySettings(&error))
        SetStatus("Split not saved: " + error);
}

void TLayoutPage::MakeTiles()
{
    auto* box = Find<TZQScrollBox>("Files");
    if (!box)
        return;
    // Holds range and alignment work back while 300 controls are added. ArrangeTiles has its own
    // disable and enable pair, which nests inside this one.
    box->DisableAutoRange();
    box->DisableAlign();
    for (int i = 0; i < TileCount; ++i) {
        char name[32];
        // Numbers count from 1 while extensions repeat every six tiles: i = 0 gives file001.txt
        // and i = 7 gives file008.png.
        std::snprintf(name, sizeof name, "file%03d%s", i + 1, Extensions[i % 6]);
        auto* tile = new TZQPanel(GetForm());
        tile->SetCaption(name);
        tile->TControl::SetColor(TileColors[i % 6]);
        tile->GetFrame()->SetFrameKind(bkTile);
        tile->GetFrame()->SetInnerFrame(bvRaised);
        tile->GetTextLayout()->SetAttributes({tdaWordBreak, tdaEndEllipsis});
        tile->SetBounds(0, 0, TileWidth, TileHeight);
        tile->SetParent(box);
        FTiles.push_back(tile);

        auto* size = new TLabel(GetForm());
        size->SetAutoSize(false);
        size->SetAlignment(taCenter);
        // An invented size between 1 and 900 KB that stays the same from run to run: i = 25 gives
        // 925 % 900 + 1 = 26 KB.
        size->SetCaption(IntToStr((i * 37) % 900 + 1) + " KB");
        size->SetBounds(0, 0, TileWidth, LabelHeight);
        size->SetParent(box);
        FLabels.push_back(size);
    }
    box->EnableAlign();
    ArrangeTiles();
    box->EnableAutoRange();
}

void TLayoutPage::ArrangeTiles()
{
    auto* box = Find<TZQScrollBox>("Files");
    if (!box || FTiles.empty() || FArranging)
        return;
    // Moving the tiles can change the scroll range and so the box's client size, which would call
    // this method again through FilesResize. The flag makes such a nested call return at once.
    FArranging = true;
    // Tiles go in content coordinates: the box may be scrolled.
    const int dx = -box->GetHorzScrollBar()->GetPosition(), dy = -box->GetVertScrollBar()->GetPosition();
    const int step = TileWidth + Gap;
    // At least one column, as the loop divides by this number. A client width of 640 gives (640 -
    // 8) / 104 = 6 columns.
    const int columns = std::max(1, (box->GetClientWidth() - Gap) / step);
    box->DisableAutoRange();
    for (size_t i = 0; i < FTiles.size(); ++i) {
        // With 6 columns tile 14 is in column 2, row 2: x = 8 + 2 * 104 = 216 and y = 8 + 2 * 88 =
        // 184, or 144 when the box is scrolled down by 40.
        int col = int(i) % columns, row = int(i) / columns;
        int x = Gap + col * step + dx, y = Gap + row * (TileHeight + LabelHeight + Gap) + dy;
        FTiles[i]->SetBounds(x, y, TileWidth, TileHeight);
        FLabels[i]->SetBounds(x, y + TileHeight, TileWidth, LabelHeight);
    }
    box->EnableAutoRange();
    FArranging = false;
}

void TLayoutPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) {
                             MakeTiles();
                             OpenSettings();
                         }));
    Form->RegisterMethod(
        "SplitterMouseUp", TMouseEvent([this](TObject* Sender, TMouseButton, TShiftState, int, int) {
            StoreSplit();
            // Adding 0.5 before the cut to int rounds to the nearest percent: 0.256 shows as 26.
            if (auto* s = dynamic_cast<TZQSplitter*>(Sender))
                SetStatus("The folders take " + IntToStr(int(s->GetSizeRatio() * 100 + 0.5)) +
                          " % of the window; kept in the settings file.");
        }));
    Form->RegisterMethod("FilesResize", TNotifyEvent([this](TObject*) { ArrangeTiles(); }));
}

void TLayoutPage::PrepareScreenshot()
{
    if (auto* box = Find<TZQScrollBox>("Files")) {
        box->GetVertScrollBar()->SetPosition(40);
        Application->ProcessMessages();
    }
}
