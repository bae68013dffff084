/*
 * Serves a memo's lines straight from its edit window; no line is cached here, so a read asks the
 * window or the memo's text again. The line operations turn an index into a character position,
 * select that range and replace it, which also moves the memo's selection. Positions count
 * characters, not UTF-8 bytes, so text lengths go through Utf8ToUtf32 first. The whole-text calls
 * translate between the window's CR LF and the list's LF.
 */
#include "platform/vcl/MemoStrings.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/CustomMemo.h"
#include "platform/win/Windows.h"

HWND TMemoStrings::Handle() const
{
    return FMemo->GetHandle();
}

TPersistent* TMemoStrings::GetOwner() const
{
    return FMemo;
}

int TMemoStrings::GetCount() const
{
    HWND h = Handle();
    // "a", CR LF, "b", CR LF makes three window lines, the last of them empty, and counts as 2; an
    // empty memo has one empty window line and counts as 0.
    int count = int(SendMessage(h, EM_GETLINECOUNT, 0, 0));
    // A final line break does not start a line of its own.
    if (count > 0 &&
        SendMessage(h, EM_LINELENGTH, WPARAM(SendMessage(h, EM_LINEINDEX, WPARAM(count - 1), 0)), 0) == 0)
        --count;
    return count;
}

String TMemoStrings::Get(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        Error("List index out of bounds (%d)", Index);
    HWND h = Handle();
    int start = int(SendMessage(h, EM_LINEINDEX, WPARAM(Index), 0));
    // EM_LINELENGTH takes a character position inside the line, not a line number, so the start is
    // looked up first.
    int len = int(SendMessage(h, EM_LINELENGTH, WPARAM(start), 0));
    // EM_GETLINE: the buffer's first word holds its size in bytes; a UTF-8 character takes up to four.
    std::string buf(size_t(len) * 4 + 8, '\0');
    // The size has to fit a 16-bit word, so it is capped at 65535.
    uint16_t size = uint16_t(std::min<size_t>(buf.size(), 0xFFFF));
    std::memcpy(buf.data(), &size, sizeof size);
    int got = int(SendMessage(h, EM_GETLINE, WPARAM(Index), reinterpret_cast<LPARAM>(buf.data())));
    buf.resize(size_t(std::max(0, got)));
    return buf;
}

int TMemoStrings::LineStart(int Index) const
{
    HWND h = Handle();
    int start = int(SendMessage(h, EM_LINEINDEX, WPARAM(Index), 0));
    // A negative answer means the window has no such line; the end of the text stands in for it.
    if (start >= 0)
        return start;
    return int(Utf8ToUtf32(FMemo->GetText()).size());
}

void TMemoStrings::Put(int Index, const String& S)
{
    if (Index < 0 || Index >= GetCount())
        Error("List index out of bounds (%d)", Index);
    HWND h = Handle();
    int start = int(SendMessage(h, EM_LINEINDEX, WPARAM(Index), 0));
    int len = int(SendMessage(h, EM_LINELENGTH, WPARAM(start), 0));
    // The selected range stops before the line break, so the break survives and the lines below
    // keep their numbers.
    SendMessage(h, EM_SETSEL, WPARAM(start), LPARAM(start + len));
    SendMessage(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(S.c_str()));
}

void TMemoStrings::Insert(int Index, const String& S)
{
    int count = GetCount();
    if (Index < 0 || Index > count)
        Error("List index out of bounds (%d)", Index);
    HWND h = Handle();
    String line;
    int pos;
    if (Index < count) {
        pos = LineStart(Index);
        line = S + "\r\n";
    } else {
        // Appending: after the text, starting a new line when the text does not end in one.
        String text = FMemo->GetText();
        pos = int(Utf8ToUtf32(text).size());
        bool endsInBreak = text.size() >= 1 && text.back() == '\n';
        // Appending "b" to "a" writes a break first and gives two lines; if the text already ends
        // in a break, or is empty, no break is put in front.
        line = (count > 0 && !endsInBreak ? "\r\n" : "") + S + "\r\n";
    }
    SendMessage(h, EM_SETSEL, WPARAM(pos), LPARAM(pos));
    SendMessage(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void TMemoStrings::Delete(int Index)
{
    int count = GetCount();
    if (Index < 0 || Index >= count)
        Error("List index out of bounds (%d)", Index);
    HWND h = Handle();
    int start = LineStart(Index);
    int end = Index + 1 < int(SendMessage(h, EM_GETLINECOUNT, 0, 0))
                  ? LineStart(Index + 1)
                  : int(Utf8ToUtf32(FMemo->GetText()).size());
    SendMessage(h, EM_SETSEL, WPARAM(start), LPARAM(end));
    SendMessage(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
}

void TMemoStrings::Clear()
{
    FMemo->SetText(String());
}

String TMemoStrings::GetText() const
{
    // The window separates lines with CR LF; a string list's text ends every line with LF.
    String raw = FMemo->GetText();
    String out;
    out.reserve(raw.size() + 1);
    // Only a CR directly before an LF is dropped; a lone CR stays. "a", CR LF, "b" comes out as
    // "a", LF, "b", LF, and an empty text stays empty.
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n'))
            out += raw[i];
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    return out;
}

void TMemoStrings::SetText(const String& Value)
{
    String crlf;
    crlf.reserve(Value.size() + Value.size() / 16);
    for (size_t i = 0; i < Value.size(); ++i) {
        // An LF that already follows a CR is left alone, so text with CR LF breaks is not given a
        // second CR.
        if (Value[i] == '\n' && (i == 0 || Value[i - 1] != '\r'))
            crlf += '\r';
        crlf += Value[i];
    }
    // The last line break of a list's text ends the last line; it starts no new one.
    if (crlf.size() >= 2 && crlf.compare(crlf.size() - 2, 2, "\r\n") == 0)
        crlf.resize(crlf.size() - 2);
    FMemo->SetText(crlf);
}

void TMemoStrings::SetUpdateState(bool Updating)
{
    // Without a window there is no painting to hold back, and a batch of updates should not create
    // one.
    if (!FMemo->HandleAllocated())
        return;
    SendMessage(FMemo->GetHandleNoCreate(), WM_SETREDRAW, !Updating, 0);
    if (!Updating)
        FMemo->Refresh();
}
