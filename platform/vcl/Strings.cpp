/*
 * Builds list behaviour on a few calls that a descendant supplies, such as Get, GetCount, Insert,
 * Delete and Clear: searches, name and value lines, line text, delimited text, files and form-file
 * data all go through them. Methods that alter several lines open a BeginUpdate bracket and close
 * it from a TScopeGuard, so an exception does not leave the bracket open. Searches use the virtual
 * CompareStrings, which here folds case by code point. Loading turns the bytes into UTF-8 first
 * and then lets SetText split them into lines.
 */
#include "platform/vcl/Strings.h"

#include "platform/vcl/FileStream.h"
#include "platform/vcl/Reader.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/Writer.h"

ZQ_IMPLEMENT_CLASS(TStrings, TPersistent, ZQ_NO_PROPERTIES)

namespace {

// Simple case folding for the scripts whose upper and lower case letters sit at fixed distances.
char32_t FoldCase(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // The excluded 0xD7 is the multiplication sign and 0x3A2 is unassigned; neither has a
    // lower-case partner.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    // The pair rule below would turn this letter into 0x179, which is unrelated to it.
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs: even upper / odd lower, except the two runs that start odd.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // 0x100 is even and upper, so it becomes 0x101; 0x141 lies in an odd run, so it becomes
        // 0x142.
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper ? (c & 1) : !(c & 1))
            return c + 1;
    }
    return c;
}

// Decodes one code point; damaged bytes decode as themselves offset into a private range, so
// they still compare consistently.
char32_t NextCodePoint(const String& S, size_t& i)
{
    auto b = [&](size_t k) { return static_cast<unsigned char>(S[k]); };
    unsigned char c = b(i);
    // The lead byte gives the length; 0 marks a continuation byte or an invalid lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + size_t(len) > S.size()) {
        // Only one byte is consumed, so decoding resumes at the very next one. The result lies
        // past 0x10FFFF, the last code point.
        ++i;
        return 0x110000 + c;
    }
    // The mask keeps the lead byte's payload bits. C3 A9 starts with 3, and 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        if ((b(i + size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return 0x110000 + c;
        }
        cp = (cp << 6) | (b(i + size_t(k)) & 0x3F);
    }
    i += size_t(len);
    return cp;
}

// Text from a file: UTF-8 (with or without its byte-order mark) or UTF-16 with its mark.
String DecodeText(const String& Raw)
{
    auto u = [&](size_t k) { return static_cast<unsigned char>(Raw[k]); };
    if (Raw.size() >= 3 && u(0) == 0xEF && u(1) == 0xBB && u(2) == 0xBF)
        return Raw.substr(3);
    if (Raw.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF))) {
        bool le = u(0) == 0xFF;
        std::u32string out;
        // Starts after the mark; an odd byte left at the end is dropped.
        for (size_t i = 2; i + 1 < Raw.size(); i += 2) {
            char32_t unit = le ? (u(i) | (u(i + 1) << 8)) : ((u(i) << 8) | u(i + 1));
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < Raw.size()) {
                char32_t low = le ? (u(i + 2) | (u(i + 3) << 8)) : ((u(i + 2) << 8) | u(i + 3));
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step below
                    // skips the low half.
                    out.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            // A surrogate without its partner becomes the replacement character.
            out.push_back(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
        return Utf32ToUtf8(out);
    }
    return Raw;
}

} // namespace

int CompareTextUnicode(const String& A, const String& B)
{
    size_t i = 0, j = 0;
    while (i < A.size() && j < B.size()) {
        char32_t a = FoldCase(NextCodePoint(A, i)), b = FoldCase(NextCodePoint(B, j));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // All code points matched so far, so the string that ends first is the lesser: ab comes before
    // abc.
    if (i < A.size())
        return 1;
    return j < B.size() ? -1 : 0;
}

// Strings that CompareTextUnicode finds equal fold to the same bytes, so the result can serve as a
// lookup key.
String FoldTextUnicode(const String& S)
{
    String folded;
    folded.reserve(S.size());
    for (size_t i = 0; i < S.size();) {
        char32_t c = FoldCase(NextCodePoint(S, i));
        if (c >= 0x110000) {
            // A damaged byte: 0xFF never occurs in UTF-8, so the pair cannot stand for a letter.
            folded += '\xFF';
            folded += char(c - 0x110000);
        } else if (c < 0x80)
            folded += char(c);
        else
            folded += CharToUtf8(c);
    }
    return folded;
}

void TStrings::Error(const char* Msg, int Data) const
{
    throw EListError(Format(Msg, Data));
}

int TStrings::CompareStrings(const String& S1, const String& S2) const
{
    return CompareTextUnicode(S1, S2);
}

int TStrings::Add(const String& S)
{
    int index = GetCount();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const String& S, TObject* AObject)
{
    int index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TStrings::InsertObject(int Index, const String& S, TObject* AObject)
{
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::AddStrings(TStrings* Strings)
{
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    for (int i = 0; i < Strings->GetCount(); ++i)
        AddObject(Strings->Get(i), Strings->GetObject(i));
}

void TStrings::AddStrings(std::initializer_list<String> Strings)
{
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    for (const String& s : Strings)
        Add(s);
}

void TStrings::Assign(TPersistent* Source)
{
    if (auto* src = dynamic_cast<TStrings*>(Source)) {
        // Without this, Clear would empty the source before it is copied.
        if (src == this)
            return;
        BeginUpdate();
        TScopeGuard end([this] { EndUpdate(); });
        Clear();
        // The text settings travel with the lines, and come first because AddStrings copies only
        // lines and objects.
        FDelimiter = src->FDelimiter;
        FQuoteChar = src->FQuoteChar;
        FNameValueSeparator = src->FNameValueSeparator;
        FStrictDelimiter = src->FStrictDelimiter;
        AddStrings(src);
        return;
    }
    TPersistent::Assign(Source);
}

void TStrings::AssignTo(TPersistent* Dest)
{
    TPersistent::AssignTo(Dest);
}

void TStrings::Put(int Index, const String& S)
{
    TObject* obj = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, obj);
}

// By default a list holds no objects: GetObject answers null and PutObject drops what it is given.
TObject* TStrings::GetObject(int) const
{
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::Exchange(int Index1, int Index2)
{
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    // The line and object at Index1 are saved because the first Put overwrites them.
    String s = Get(Index1);
    TObject* o = GetObject(Index1);
    Put(Index1, Get(Index2));
    PutObject(Index1, GetObject(Index2));
    Put(Index2, s);
    PutObject(Index2, o);
}

void TStrings::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    String s = Get(CurIndex);
    TObject* o = GetObject(CurIndex);
    // Take the object out first, so an owning list does not free it on the way.
    PutObject(CurIndex, nullptr);
    // NewIndex counts in the list after this deletion, so it is where the line ends up: moving 0
    // to 2 in a, b, c gives b, c, a.
    Delete(CurIndex);
    InsertObject(NewIndex, s, o);
}

int TStrings::IndexOf(const String& S) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CompareStrings(Get(i), S) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfName(const String& Name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        String s = Get(i);
        size_t p = s.find(FNameValueSeparator);
        // A line without a separator never matches, even when the whole line equals Name.
        if (p != String::npos && CompareStrings(s.substr(0, p), Name) == 0)
            return i;
    }
    return -1;
}

int TStrings::IndexOfObject(TObject* AObject) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetObject(i) == AObject)
            return i;
    return -1;
}

bool TStrings::Equals(const TStrings* Strings) const
{
    if (!Strings || Strings->GetCount() != GetCount())
        return false;
    // Lines are compared exactly, whatever rule CompareStrings follows, and objects are not looked
    // at.
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) != Strings->Get(i))
            return false;
    return true;
}

void TStrings::BeginUpdate()
{
    // The state changes while the count is still 0, so a list can announce the change at once.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // A surplus EndUpdate does nothing. The count is back at 0 when SetUpdateState runs, so a list
    // can report the change from there.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        SetUpdateState(false);
}

String TStrings::GetName(int Index) const
{
    String s = Get(Index);
    size_t p = s.find(FNameValueSeparator);
    return p == String::npos ? String() : s.substr(0, p);
}

String TStrings::GetValue(const String& Name) const
{
    int i = IndexOfName(Name);
    return i < 0 ? String() : GetValueFromIndex(i);
}

void TStrings::SetValue(const String& Name, const String& Value)
{
    int i = IndexOfName(Name);
    // An empty value removes the line; for a name that is missing it changes nothing.
    if (Value.empty()) {
        if (i >= 0)
            Delete(i);
    } else if (i < 0)
        Add(Name + FNameValueSeparator + Value);
    else
        Put(i, Name + FNameValueSeparator + Value);
}

String TStrings::GetValueFromIndex(int Index) const
{
    String s = Get(Index);
    size_t p = s.find(FNameValueSeparator);
    // Only the first separator splits, so a=b=c gives b=c.
    return p == String::npos ? String() : s.substr(p + 1);
}

void TStrings::SetValueFromIndex(int Index, const String& Value)
{
    if (Value.empty())
        Delete(Index);
    else
        Put(Index, GetName(Index) + FNameValueSeparator + Value);
}

String TStrings::GetText() const
{
    String r;
    for (int i = 0; i < GetCount(); ++i) {
        r += Get(i);
        // The last line gets its line feed too. This lets an empty last line survive SetText,
        // which adds nothing after a final break.
        r += '\n';
    }
    return r;
}

void TStrings::SetText(const String& Value)
{
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    Clear();
    size_t i = 0, n = Value.size();
    // CR, LF and CR LF each count as one break, so a, CR LF, b, LF gives the two lines a and b.
    // Two breaks in a row give an empty line.
    while (i < n) {
        size_t start = i;
        while (i < n && Value[i] != '\n' && Value[i] != '\r')
            ++i;
        Add(Value.substr(start, i - start));
        if (i < n && Value[i] == '\r')
            ++i;
        if (i < n && Value[i] == '\n')
            ++i;
    }
}

String TStrings::Delimited(char Delimiter, char Quote, bool Strict) const
{
    // A single empty line is written as a pair of quotes, since an empty result already stands for
    // a list without lines.
    if (GetCount() == 1 && Get(0).empty())
        return String(2, Quote);
    String r;
    for (int i = 0; i < GetCount(); ++i) {
        if (i)
            r += Delimiter;
        String s = Get(i);
        bool quote = false;
        // Quotes go around an item that SetDelimited could otherwise split or misread. In strict
        // mode a plain space needs none, because spaces then belong to the item.
        for (char c : s)
            if (c == Delimiter || c == Quote || (!Strict && static_cast<unsigned char>(c) <= ' ') ||
                (Strict && static_cast<unsigned char>(c) < ' ' && c != 0))
                quote = true;
        if (!quote) {
            r += s;
            continue;
        }
        r += Quote;
        // A quote inside the item is doubled, so SetDelimited can tell it from the closing one.
        for (char c : s) {
            if (c == Quote)
                r += Quote;
            r += c;
        }
        r += Quote;
    }
    return r;
}

void TStrings::SetDelimited(const String& Value, char Delimiter, char Quote, bool Strict)
{
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    Clear();
    size_t i = 0, n = Value.size();
    // Blanks run from character 1 up to the space; a zero byte counts as text.
    auto blank = [&](size_t k) {
        return k < n && Value[k] != 0 && static_cast<unsigned char>(Value[k]) <= ' ';
    };
    if (!Strict)
        while (blank(i))
            ++i;
    while (i < n) {
        String item;
        if (Value[i] == Quote) {
            ++i;
            while (i < n) {
                if (Value[i] == Quote) {
                    // A doubled quote stands for one quote in the item and a single one closes it.
                    // If the text ends first, what was collected becomes the item.
                    if (i + 1 < n && Value[i + 1] == Quote) {
                        item += Quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += Value[i++];
            }
        } else {
            size_t start = i;
            // Outside strict mode a blank ends an item just as a delimiter does: a b,c gives a, b
            // and c.
            while (i < n && Value[i] != Delimiter && (Strict || !blank(i)))
                ++i;
            item = Value.substr(start, i - start);
        }
        Add(item);
        if (!Strict)
            while (blank(i))
                ++i;
        if (i < n && Value[i] == Delimiter) {
            ++i;
            // The outer loop ends here, so the empty item after the delimiter must be added now.
            if (i == n)
                Add(String()); // a trailing delimiter ends with an empty item
            if (!Strict)
                while (blank(i))
                    ++i;
        }
    }
}

// Comma text uses fixed rules, whatever delimiter, quote and strict flag the list has set.
String TStrings::GetCommaText() const
{
    return Delimited(',', '"', false);
}
void TStrings::SetCommaText(const String& Value)
{
    SetDelimited(Value, ',', '"', false);
}
String TStrings::GetDelimitedText() const
{
    return Delimited(FDelimiter, FQuoteChar, FStrictDelimiter);
}
void TStrings::SetDelimitedText(const String& Value)
{
    SetDelimited(Value, FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStrings::LoadFromFile(const String& FileName)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&f);
}

void TStrings::SaveToFile(const String& FileName) const
{
    TFileStream f(FileName, fmCreate);
    SaveToStream(&f);
}

void TStrings::LoadFromStream(TStream* Stream)
{
    // Read everything first: a stream error leaves the list as it was.
    int64_t size = Stream->GetSize() - Stream->GetPosition();
    String raw(size_t(Max<int64_t>(size, 0)), '\0');
    if (!raw.empty())
        Stream->ReadBuffer(raw.data(), int64_t(raw.size()));
    // DecodeText removes a byte-order mark, which would otherwise become part of the first line.
    SetText(DecodeText(raw));
}

void TStrings::SaveToStream(TStream* Stream) const
{
    String text = GetText();
    // Goes out as held, without a byte-order mark and with LF line ends, whatever form a loaded
    // file had.
    Stream->WriteBuffer(text.data(), int64_t(text.size()));
}

void TStrings::DefineProperties(TFiler* Filer)
{
    TPersistent::DefineProperties(Filer);
    // The last argument says whether there is anything to write, which is false for an empty list.
    Filer->DefineProperty(
        "Strings", [this](TReader* R) { ReadData(R); }, [this](TWriter* W) { WriteData(W); }, GetCount() > 0);
}

void TStrings::ReadData(TReader* Reader)
{
    BeginUpdate();
    TScopeGuard end([this] { EndUpdate(); });
    // The lines read replace those already in the list.
    Clear();
    Reader->ReadListBegin();
    while (!Reader->EndOfList())
        Add(Reader->ReadString());
    Reader->ReadListEnd();
}

void TStrings::WriteData(TWriter* Writer) const
{
    Writer->WriteListBegin();
    for (int i = 0; i < GetCount(); ++i)
        Writer->WriteString(Get(i));
    Writer->WriteListEnd();
}
