/*
 * Presents the text of a rich edit as a list of paragraphs without keeping a copy. Reads fetch the
 * control's text and split it again, so an index holds only until the next edit. Put, Insert and
 * Delete turn an index into character positions, where a paragraph mark counts one, and replace
 * that range through the window. Loading reads the whole rest of the stream first, then decides
 * between formatted text, plain text and refusal.
 */
#include "platform/vcl/RichEditStrings.h"

#include "platform/vcl/CustomRichEdit.h"
#include "platform/vcl/FileStream.h"
#include "platform/win/RichEdit.h"
#include "platform/win/RichTextFormat.h"
#include "platform/win/Windows.h"

namespace {
// Bytes that hold a NUL outside UTF-16 are data, not text.
bool LooksLikeData(std::string_view Bytes)
{
    // UTF-16 is recognised by its byte order mark, FF FE or FE FF, and let through because plain
    // Latin letters contain NULs there: "A" is 41 00.
    bool utf16 = Bytes.size() >= 2 &&
                 ((Bytes[0] == '\xFF' && Bytes[1] == '\xFE') || (Bytes[0] == '\xFE' && Bytes[1] == '\xFF'));
    return !utf16 && Bytes.find('\0') != std::string_view::npos;
}

struct TReadCookie
{
    // A view, not a copy: the bytes must outlive the stream-in that reads through this cookie.
    std::string_view Bytes;
    size_t Done = 0;
};

// The control calls this repeatedly until it reports zero bytes. With 10 bytes and a Cb of 4 it
// hands out 4, 4, 2 and then 0.
DWORD ReadChunk(DWORD_PTR Cookie, BYTE* Buffer, LONG Cb, LONG* Pcb)
{
    auto* c = reinterpret_cast<TReadCookie*>(Cookie);
    // A negative Cb is raised to 0 first; converted to size_t as it is, it would become a huge
    // count.
    size_t n = std::min(size_t(std::max<LONG>(Cb, 0)), c->Bytes.size() - c->Done);
    std::memcpy(Buffer, c->Bytes.data() + c->Done, n);
    c->Done += n;
    *Pcb = LONG(n);
    return 0;
}
} // namespace

TPersistent* TRichEditStrings::GetOwner() const
{
    return FRichEdit;
}

std::vector<std::u32string> TRichEditStrings::Paragraphs() const
{
    // Splitting is done in UTF-32 so that a paragraph's size counts code points, not UTF-8 bytes;
    // ParagraphStart adds up these sizes.
    std::u32string text = Utf8ToUtf32(FRichEdit->GetText());
    std::vector<std::u32string> out;
    std::u32string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF is one mark, so "a\r\nb" gives two paragraphs, not three. Two marks in a row
            // do leave an empty paragraph between them.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.push_back(cur);
            cur.clear();
        } else {
            cur += text[i];
        }
    }
    // A final paragraph mark ends the last line; it starts no new one.
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

int TRichEditStrings::GetCount() const
{
    return int(Paragraphs().size());
}

String TRichEditStrings::Get(int Index) const
{
    std::vector<std::u32string> p = Paragraphs();
    if (Index < 0 || Index >= int(p.size()))
        Error("List index out of bounds (%d)", Index);
    return Utf32ToUtf8(p[size_t(Index)]);
}

int TRichEditStrings::ParagraphStart(int Index) const
{
    std::vector<std::u32string> p = Paragraphs();
    int pos = 0;
    // For "ab", "" and "c", index 2 starts at (2 + 1) + (0 + 1) = 4. An index beyond the list
    // stops at the last paragraph.
    for (int i = 0; i < Index && i < int(p.size()); ++i)
        pos += int(p[size_t(i)].size()) + 1;
    return pos;
}

void TRichEditStrings::ReplaceRange(int Start, int End, const String& S)
{
    HWND h = FRichEdit->GetHandle();
    // EM_REPLACESEL acts on the selection, so the range must be selected first, and the user's
    // selection is lost. Equal Start and End insert without removing anything; the 0 below asks
    // for no undo.
    SendMessage(h, EM_SETSEL, WPARAM(Start), LPARAM(End));
    SendMessage(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(S.c_str()));
}

void TRichEditStrings::Put(int Index, const String& S)
{
    std::vector<std::u32string> p = Paragraphs();
    if (Index < 0 || Index >= int(p.size()))
        Error("List index out of bounds (%d)", Index);
    int start = ParagraphStart(Index);
    // The range ends before the paragraph mark, which keeps the next paragraph separate.
    ReplaceRange(start, start + int(p[size_t(Index)].size()), S);
}

void TRichEditStrings::Insert(int Index, const String& S)
{
    std::vector<std::u32string> p = Paragraphs();
    if (Index < 0 || Index > int(p.size()))
        Error("List index out of bounds (%d)", Index);
    // Index may equal the count, which means append. Otherwise S brings its own mark and pushes
    // the paragraph at Index down.
    if (Index < int(p.size())) {
        int start = ParagraphStart(Index);
        ReplaceRange(start, start, S + "\r");
        return;
    }
    // Appending: after the text, in a paragraph of its own, as a memo appends.
    std::u32string text = Utf8ToUtf32(FRichEdit->GetText());
    // Counts as ParagraphStart does, CR LF as one: "a\r\nb" has four characters but length 3.
    int length = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            ++length;
    // Appending "b" to "a" inserts "\rb\r"; after "a\r", or into an empty text, "b\r" is enough.
    bool endsInMark = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    ReplaceRange(length, length, (!p.empty() && !endsInMark ? "\r" : "") + S + "\r");
}

void TRichEditStrings::Delete(int Index)
{
    std::vector<std::u32string> p = Paragraphs();
    if (Index < 0 || Index >= int(p.size()))
        Error("List index out of bounds (%d)", Index);
    int start = ParagraphStart(Index);
    // The extra 1 takes the paragraph mark along; without it an empty paragraph would remain.
    ReplaceRange(start, start + int(p[size_t(Index)].size()) + 1, "");
}

void TRichEditStrings::Clear()
{
    FRichEdit->SetText(String());
}

String TRichEditStrings::GetText() const
{
    String out;
    // The last paragraph gets a line end too, even if the control's text has none; SetText takes
    // one off again.
    for (const auto& p : Paragraphs())
        out += Utf32ToUtf8(p) + "\n";
    return out;
}

void TRichEditStrings::SetText(const String& Value)
{
    String text = Value;
    // Removes one final line end, be it LF, CR or CR LF. "a\n\n" becomes "a\n", so a deliberate
    // empty line survives.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    FRichEdit->SetText(text);
}

void TRichEditStrings::LoadFromFile(const String& FileName)
{
    // Opened outside the try block, so a failure to open passes on unchanged; only read errors get
    // the file name added.
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    try {
        LoadFromStream(&f);
    } catch (const EReadError& E) {
        throw EReadError("Cannot load \"" + FileName + "\": " + E.what());
    }
}

void TRichEditStrings::LoadFromStream(TStream* Stream)
{
    // Loading starts at the stream's current position, not at its beginning. A position past the
    // end gives a negative size, which counts as empty.
    int64_t size = Stream->GetSize() - Stream->GetPosition();
    std::string bytes(size_t(std::max<int64_t>(size, 0)), '\0');
    if (!bytes.empty())
        Stream->ReadBuffer(bytes.data(), int64_t(bytes.size()));
    HWND h = FRichEdit->GetHandle();
    if (!FRichEdit->GetPlainText() && LooksLikeRichText(bytes)) {
        TRichDocument doc;
        std::string error;
        // The document is parsed completely before the control sees it, so damaged input throws
        // while the old text is still in place.
        if (!ReadRichText(bytes, doc, error))
            throw EReadError(error);
        SendMessage(h, EM_SETDOCUMENT, 0, reinterpret_cast<LPARAM>(&doc));
        return;
    }
    if (LooksLikeData(bytes))
        throw EReadError("this is no text: it holds binary data");
    TReadCookie cookie{bytes};
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&cookie);
    es.pfnCallback = ReadChunk;
    SendMessage(h, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    if (es.dwError)
        throw EReadError("the text cannot be read");
}

void TRichEditStrings::SaveToStream(TStream* Stream) const
{
    TRichDocument doc = FRichEdit->GetDocument();
    // PlainText chooses the writer here just as it rules out the formatted reader in
    // LoadFromStream.
    std::string bytes = FRichEdit->GetPlainText() ? WritePlainText(doc) : WriteRichText(doc);
    if (!bytes.empty())
        Stream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TRichEditStrings::SetUpdateState(bool Updating)
{
    // Without a window there is no drawing to hold back, and asking for the handle must not create
    // one.
    if (!FRichEdit->HandleAllocated())
        return;
    SendMessage(FRichEdit->GetHandleNoCreate(), WM_SETREDRAW, !Updating, 0);
    // Turning redraw back on does not paint what changed meanwhile, so the control is refreshed.
    if (!Updating)
        FRichEdit->Refresh();
}
