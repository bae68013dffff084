// The page of list views. The folder list holds one item per entry of the home folder with its
// size and modification time as sub-items, and keeps the raw size and time in a side table so
// that the size and date columns sort by value rather than by their text. Clicking the sorted
// column's header again reverses the order.
#include "apps/gallery/ListViewPage.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "apps/gallery/GalleryPageRegistry.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "platform/vcl/StdCtrls.h"

static const TGalleryPageRegistration Registration{65, "List views", MakeGalleryPage<TListViewPage>};

namespace {
constexpr int VirtualCount = 1000000;
// Bounds the time and memory a very large folder can take; FillFolder stops reading there.
constexpr size_t MaxEntriesShown = 5000;

// What the size and date columns sort by.
struct TEntryFacts
{
    bool Folder = false;
    uintmax_t Size = 0;
    // Stays 0 when the time cannot be read; the list then shows 1970-01-01 00:00.
    int64_t Modified = 0; // seconds since the epoch
};

// Folders get an empty text. Sizes from 1024 bytes on are rounded up to whole KB: 1024 gives "1
// KB" and 1025 gives "2 KB".
String SizeText(const TEntryFacts& F)
{
    if (F.Folder)
        return String();
    if (F.Size < 1024)
        return std::to_string(F.Size) + " B";
    return std::to_string((F.Size + 1023) / 1024) + " KB";
}

String DateText(int64_t Seconds)
{
    std::time_t t = std::time_t(Seconds);
    std::tm tm{};
    // The time is shown in UTC, not in local time.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

String TypeText(const std::filesystem::path& P, bool Folder)
{
    if (Folder)
        return "Folder";
    // The extension includes its dot, so "notes.txt" gives "txt file". A name ending in a bare
    // dot, or one like ".profile" that has no extension, gives "File".
    String ext = P.extension().string();
    return ext.size() > 1 ? ext.substr(1) + " file" : "File";
}

// Brings a 64-bit difference down to -1, 0 or 1. A plain cast to int could lose the sign or the
// difference itself: 4294967296 would become 0.
int Sign(int64_t V)
{
    return V < 0 ? -1 : V > 0 ? 1 : 0;
}
} // namespace

void TListViewPage::SetStatus(const String& Text)
{
    if (auto* status = Find<TLabel>("StatusLabel"))
        status->SetCaption(Text);
}

// Reads FFolder anew and sorts it by the column in force. FFiles must be set, which PageCreate
// checks before it calls this. The file system calls report through error codes instead of
// throwing: an error in ec ends the listing, while one in e2 concerns a single entry, which is
// still listed.
void TListViewPage::FillFolder()
{
    TListItems* items = FFiles->GetItems();
    items->BeginUpdate();
    items->Clear();
    std::error_code ec;
    size_t shown = 0;
    for (std::filesystem::directory_iterator
             it(FFolder, std::filesystem::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end && shown < MaxEntriesShown; it.increment(ec)) {
        String name = it->path().filename().string();
        if (name.empty())
            continue;
        // The item holds this only as an untyped pointer; the FileDeletion handler deletes it, so
        // ownership goes to the item with SetData.
        auto* facts = new TEntryFacts;
        std::error_code e2;
        facts->Folder = it->is_directory(e2);
        facts->Size = facts->Folder ? 0 : it->file_size(e2);
        auto time = it->last_write_time(e2);
        // Each of the calls above sets e2 afresh, so here it tells only whether last_write_time
        // worked.
        if (!e2)
            facts->Modified = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::file_clock::to_sys(time).time_since_epoch())
                                  .count();
        TListItem* item = items->Add();
        item->SetCaption(name);
        item->SetData(facts);
        item->GetSubItems()->Add(SizeText(*facts));
        item->GetSubItems()->Add(DateText(facts->Modified));
        item->GetSubItems()->Add(TypeText(it->path(), facts->Folder));
        ++shown;
    }
    items->EndUpdate();
    SortBy(FSortColumn);
}

// Leaves FDescending to the caller, which must set it first. The comparison reads the raw facts
// for size and date, the sub-item text for type, and the caption for any other column.
void TListViewPage::SortBy(int Column)
{
    FSortColumn = Column;
    bool down = FDescending;
    FFiles->CustomSort(
        [Column, down](TListItem* A, TListItem* B, LPARAM) {
            auto* a = static_cast<TEntryFacts*>(A->GetData());
            auto* b = static_cast<TEntryFacts*>(B->GetData());
            int c = 0;
            // Returns before the sign is turned at the end, which is what keeps folders on top
            // when the order is descending.
            if (a && b && a->Folder != b->Folder)
                return a->Folder ? -1 : 1; // folders first, in either direction
            if (Column == 1 && a && b)
                c = a->Size < b->Size ? -1 : a->Size > b->Size ? 1 : 0;
            else if (Column == 2 && a && b)
                c = Sign(a->Modified - b->Modified);
            else if (Column == 3)
                c = CompareTextUnicode(A->GetSubItems()->Get(2), B->GetSubItems()->Get(2));
            // Equal values, and column 0, fall back to the name. This too is reversed in
            // descending order, so two files of the same size then run from Z to A.
            if (c == 0)
                c = CompareTextUnicode(A->GetCaption(), B->GetCaption());
            return down ? -c : c;
        },
        0);
    static const char* const names[] = {"name", "size", "date", "type"};
    SetStatus(std::to_string(FFiles->GetItems()->GetCount()) + " entries of " + FFolder + ", sorted by " +
              names[std::clamp(Column, 0, 3)] + (FDescending ? ", descending" : ""));
}

void TListViewPage::RegisterHandlers(TForm* Form)
{
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) {
                             FFiles = Find<TZQListView>("FileList");
                             FVirtual = Find<TZQListView>("VirtualList");
                             // Both pointers come from the form. Without either list nothing is
                             // filled, and PrepareScreenshot makes the same test.
                             if (!FFiles || !FVirtual)
                                 return;
                             const char* home = std::getenv("HOME");
                             FFolder = home && *home ? home : "/";
                             FillFolder();
                             FVirtual->GetItems()->SetCount(VirtualCount);
                         }));
    // Captures nothing on purpose to note: the form and its items outlive this page object, so the
    // handler must not use the page's members.
    Form->RegisterMethod("FileDeletion", TLVDeletedEvent([](TObject*, TListItem* Item) {
                             delete static_cast<TEntryFacts*>(Item->GetData());
                             Item->SetData(nullptr);
                         }));
    Form->RegisterMethod("FileColumnClick", TLVColumnClickEvent([this](TObject*, TListColumn* Column) {
                             int index = Column->GetIndex();
                             // Compares with the old FSortColumn, so it has to come before SortBy,
                             // which overwrites it. Clicking size twice gives ascending, then
                             // descending; a click on date after that starts ascending again.
                             FDescending = index == FSortColumn ? !FDescending : false;
                             SortBy(index);
                         }));
    // Computes a row from its index alone, so no row data is stored and a row reads the same
    // whenever it is asked for. Index 4 gives "Row 5", 31676 and "one". The product is taken in 64
    // bits because 999999 * 7919 is beyond a 32-bit int.
    Form->RegisterMethod("VirtualData", TLVOwnerDataEvent([](TObject*, TListItem* Item) {
                             int i = Item->GetIndex();
                             Item->SetCaption("Row " + std::to_string(i + 1));
                             Item->GetSubItems()->Add(std::to_string((int64_t(i) * 7919) % 100000));
                             Item->GetSubItems()->Add(i % 3 == 0 ? "three" : i % 3 == 1 ? "one" : "two");
                         }));
    Form->RegisterMethod("VirtualSelect",
                         TLVSelectItemEvent([this](TObject*, TListItem* Item, bool Selected) {
                             // Deselection also raises this event; only a newly selected row
                             // changes the status.
                             if (Item && Selected)
                                 SetStatus("Row " + std::to_string(Item->GetIndex() + 1) + " of " +
                                           std::to_string(VirtualCount));
                         }));
}

void TListViewPage::PrepareScreenshot()
{
    if (!FFiles || !FVirtual)
        return;
    if (TListItem* i = FFiles->GetItems()->GetItem(1))
        FFiles->SetSelected(i);
    FVirtual->SetFocus();
    // Indexes count from 0, so this is the row captioned "Row 500001".
    if (TListItem* i = FVirtual->GetItems()->GetItem(500000)) {
        i->SetSelected(true);
        i->SetFocused(true);
        i->MakeVisible();
    }
    Application->ProcessMessages();
}
