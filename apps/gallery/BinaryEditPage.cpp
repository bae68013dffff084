// The page of the binary editor: a file named on the command line (or a sample file the page
// writes), hexadecimal or decimal numbers, read-only, undo, the cursor position, and dropped files.
#include <filesystem>
#include <fstream>

#include "apps/gallery/GalleryPage.h"
#include "apps/gallery/GalleryPageRegistry.h"
#include "controls/ZQBinaryEdit.h"
#include "platform/vcl/StdCtrls.h"

// The page opens at start when a file was named on the command line, and shows that file.
static const TGalleryPageRegistration Registration{
    20, "Binary editor",
    [](const TGalleryOptions& Options) { return std::make_unique<TBinaryEditPage>(Options.BinaryFile); },
    [](const TGalleryOptions& Options) { return !Options.BinaryFile.empty(); }};

namespace {
// Text to look at, then every byte value once, so both columns have something to show.
std::string SampleBytes()
{
    std::string s = "ZQCtrls binary editor sample. Every byte value follows, 00 to FF:\n";
    for (int b = 0; b < 256; ++b)
        s += char(b);
    s += "\nThe end.\n";
    return s;
}

String PositionText(TZQBinaryEdit* E, int64_t Position)
{
    if (E->GetStreamSize() == 0)
        return "Cursor: no bytes";
    return "Cursor: byte " + IntToStr(Position) + " ($" + IntToHex(uint64_t(Position), 8) + ") of " +
           IntToStr(E->GetStreamSize());
}
} // namespace

TBinaryEditPage::TBinaryEditPage(const std::string& FileName) : FFileName(FileName)
{
    if (FFileName.empty()) {
        FSampleFile = (std::filesystem::temp_directory_path() / "zq-gallery-binary-sample.bin").string();
        std::ofstream(FSampleFile, std::ios::binary | std::ios::trunc) << SampleBytes();
        FFileName = FSampleFile;
    }
    Load("BinaryEditPage");
}

TBinaryEditPage::~TBinaryEditPage()
{
    // The editor may still hold the file open; removing its name is fine on this system.
    if (!FSampleFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(FSampleFile, ec);
    }
}

void TBinaryEditPage::OpenInEditor(const std::string& FileName)
{
    auto* e = Find<TZQBinaryEdit>("Editor");
    auto* file = Find<TLabel>("FileLabel");
    auto* status = Find<TLabel>("StatusLabel");
    if (!e)
        return;
    if (FileName == FOpenFile) {
        // Both opens deny other writers: the file cannot be opened a second time beside itself.
        if (status)
            status->SetCaption("That file is open already.");
        return;
    }
    String how = "File: ";
    try {
        e->OpenFile(FileName, false);
    } catch (const Exception&) {
        // A file we may not write is still worth looking at.
        try {
            e->OpenFile(FileName, true);
            e->SetReadOnly(true);
            how = "File (opened read-only): ";
        } catch (const Exception& Ex) {
            if (status)
                status->SetCaption(Ex.Message());
            return;
        }
    }
    FOpenFile = FileName;
    if (file)
        file->SetCaption(how + FileName);
    if (status)
        status->SetCaption(IntToStr(e->GetStreamSize()) +
                           " bytes. Arrows, Page keys, Home and End move the cursor; with Ctrl they scroll.");
    UpdateButtons();
}

void TBinaryEditPage::UpdateButtons()
{
    auto* e = Find<TZQBinaryEdit>("Editor");
    if (!e)
        return;
    if (auto* b = Find<TButton>("FormatButton"))
        b->SetCaption(e->GetNumberFormat() == nfHex ? "Show decimal" : "Show hexadecimal");
    if (auto* b = Find<TButton>("ReadOnlyButton"))
        b->SetCaption(e->GetReadOnly() ? "Allow editing" : "Make read-only");
}

void TBinaryEditPage::RegisterHandlers(TForm* Form)
{
    auto editor = [this] { return Find<TZQBinaryEdit>("Editor"); };
    auto status = [this](const String& Text) {
        if (auto* l = Find<TLabel>("StatusLabel"))
            l->SetCaption(Text);
    };
    Form->RegisterMethod("PageCreate", TNotifyEvent([this](TObject*) { OpenInEditor(FFileName); }));
    Form->RegisterMethod("EditorCursorPosChanged",
                         TCursorPosChangedEvent([this, editor](TObject*, int64_t Position) {
                             if (auto* l = Find<TLabel>("PositionLabel"))
                                 l->SetCaption(PositionText(editor(), Position));
                         }));
    Form->RegisterMethod(
        "EditorContentsChanged",
        TBinEditByteChangeEvent([status](TZQBinaryEdit* E, int64_t Position, uint8_t Value, uint8_t Old) {
            status("Byte " + IntToStr(Position) + ": " + E->CharNumAsStr(Old) + " became " +
                   E->CharNumAsStr(Value) + " (written to the file)");
        }));
    Form->RegisterMethod(
        "EditorAfterUndo",
        TBinEditByteChangeEvent([status](TZQBinaryEdit* E, int64_t Position, uint8_t Value, uint8_t Old) {
            status("Undone: byte " + IntToStr(Position) + " is " + E->CharNumAsStr(Old) + " again (was " +
                   E->CharNumAsStr(Value) + ")");
        }));
    Form->RegisterMethod("EditorFilesDropped",
                         TZQFilesDroppedEvent([this](TObject*, const TStrings* Files, bool& DoDefault) {
                             // The page opens the file itself, so that a read-only file still opens.
                             DoDefault = false;
                             if (Files && Files->GetCount() > 0)
                                 OpenInEditor(Files->Get(0));
                         }));
    Form->RegisterMethod("FormatButtonClick", TNotifyEvent([this, editor](TObject*) {
                             if (auto* e = editor())
                                 e->SetNumberFormat(e->GetNumberFormat() == nfHex ? nfDec : nfHex);
                             UpdateButtons();
                         }));
    Form->RegisterMethod("ReadOnlyButtonClick", TNotifyEvent([this, editor](TObject*) {
                             if (auto* e = editor())
                                 e->SetReadOnly(!e->GetReadOnly());
                             UpdateButtons();
                         }));
    Form->RegisterMethod("UndoButtonClick", TNotifyEvent([editor, status](TObject*) {
                             if (auto* e = editor(); e && !e->Undo())
                                 status("Nothing to undo.");
                         }));
    Form->RegisterMethod("UndoAllButtonClick", TNotifyEvent([editor, status](TObject*) {
                             if (auto* e = editor(); e && !e->UndoAll())
                                 status("Nothing to undo.");
                         }));
}
