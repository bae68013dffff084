/*
 * Splits form-file text into a tree of nodes and keeps the exact characters behind each object
 * header, property and end line, so the text can be put together again as it was read. One scanner
 * goes over the text once: it takes the top-level objects in turn, calls itself for child objects,
 * and walks each property value without converting it. Its parsing methods share a read position,
 * a line count and the start of the text that no slice has claimed yet. The first error raises
 * EParserError, and no partial tree comes back.
 */
#include "apps/designer/FormText.h"

#include <cctype>

#include "platform/vcl/SysUtils.h"

namespace {

// Bytes from 0x80 up count as letters, so names with non-ASCII characters pass whole. The cast is
// needed because isalpha is undefined for negative values, which a signed char gives for such
// bytes.
bool IsIdentStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentChar(char c)
{
    return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

// Walks the text and keeps the raw slices. Values are checked for their shape only: what they
// mean is for the reader of the class that owns them.
class TRawScanner
{
public:
    explicit TRawScanner(const String& Text) : FText(Text) {}

    std::vector<std::unique_ptr<TFormTextNode>> ParseAll()
    {
        std::vector<std::unique_ptr<TFormTextNode>> nodes;
        // Moves the position but not FEntryStart, so blank lines before the first object still
        // become part of its header slice.
        SkipBlanks();
        if (AtEnd())
            Error("'object' expected but end of file found");
        while (!AtEnd()) {
            nodes.push_back(ParseObject(0));
            SkipBlanks();
        }
        // There is at least one node here, since blank text has raised above. FEntryStart stands
        // just after the last object's end line.
        nodes.back()->EndRaw += FText.substr(FEntryStart); // what trails the last object
        return nodes;
    }

private:
    std::unique_ptr<TFormTextNode> ParseObject(int Depth)
    {
        // The top-level object has depth 0. The limit bounds the recursion, so deeply nested input
        // raises an error instead of exhausting the stack.
        if (Depth >= FormTextMaxNesting)
            Error("Objects nested too deeply");
        auto node = std::make_unique<TFormTextNode>();
        // Kept in a local because the loop below moves FEntryStart on. For a child it still points
        // before the child's indentation, which the caller skipped while looking for the keyword.
        size_t entryStart = FEntryStart;
        SkipBlanks();
        node->Line = FLine;
        String kind = ReadIdent();
        if (!SameText(kind, "object") && !SameText(kind, "inherited") && !SameText(kind, "inline"))
            Error("'object' expected but " + Describe(kind) + " found");
        node->Kind = kind;
        SkipSpaces();
        String first = ReadIdent();
        if (first.empty())
            Error("Object name or class name expected");
        SkipSpaces();
        // With a colon the first word is the name: "object Button1: TButton" gives Button1 and
        // TButton. Without one, "object TButton" gives only the class, and Name stays empty.
        if (Peek() == ':') {
            ++FPos;
            SkipSpaces();
            node->Name = first;
            node->ClassName = ReadIdent();
            if (node->ClassName.empty())
                Error("Class name expected after " + first + ":");
        } else {
            node->ClassName = first;
        }
        SkipSpaces();
        // The number is checked but gets no field of its own; it survives only inside HeaderRaw.
        if (Peek() == '[') { // the child order index of inherited forms
            ++FPos;
            SkipSpaces();
            if (!ReadNumber())
                Error("Order index expected");
            SkipSpaces();
            Expect(']');
        }
        EndLine();
        node->HeaderRaw = FText.substr(entryStart, FPos - entryStart);
        for (;;) {
            // Each entry's slice starts where the previous one ended, so blank lines and
            // indentation go to the entry after them and no character between entries is lost.
            FEntryStart = FPos;
            SkipBlanks();
            if (AtEnd())
                Error(Format("'end' expected but end of file found (the object at line %d is not closed)",
                             node->Line));
            size_t save = FPos;
            int saveLine = FLine;
            String word = ReadIdent();
            // The keywords are tested before properties, ignoring case, so an entry starting with
            // end, object, inherited or inline is not read as a property.
            if (SameText(word, "end")) {
                EndLine();
                node->EndRaw = FText.substr(FEntryStart, FPos - FEntryStart);
                FEntryStart = FPos;
                return node;
            }
            if (SameText(word, "object") || SameText(word, "inherited") || SameText(word, "inline")) {
                // Steps back to the keyword because ParseObject reads it itself. FEntryStart stays
                // put, which gives the blanks before the keyword to the child's header.
                FPos = save;
                FLine = saveLine;
                node->Children.push_back(ParseObject(Depth + 1));
                continue;
            }
            if (word.empty())
                Error("Property name or 'end' expected but " + DescribeHere() + " found");
            TFormTextProperty prop;
            prop.Name = word;
            prop.Line = saveLine;
            SkipSpaces();
            Expect('=');
            SkipBlanks(); // a long value may start on the next line
            // Reports the property's own line, because skipping blanks may have moved FLine far
            // below it.
            if (AtEnd())
                ErrorAt(prop.Line, "Value of " + prop.Name + " expected but end of file found");
            size_t valueStart = FPos;
            ParseValue(Depth);
            // Value is the bare value and Raw the whole entry: for "  Left = 8" they are "8" and
            // the full line with its indentation and line end. EndLine must run between the two
            // slices for Raw to include the line end.
            prop.Value = FText.substr(valueStart, FPos - valueStart);
            EndLine();
            prop.Raw = FText.substr(FEntryStart, FPos - FEntryStart);
            node->Props.push_back(std::move(prop));
        }
    }

    // Picks the form of the value by its first character and leaves the position just after it.
    // Depth continues from the owning object's depth, and each list or collection adds one: a list
    // within a list in an object at depth 3 is checked at 4. At the end of the text Peek gives a
    // zero character, which ends in the default error.
    void ParseValue(int Depth)
    {
        if (Depth >= FormTextMaxNesting * 2)
            Error("Values nested too deeply");
        char c = Peek();
        if (c == '\'' || c == '#')
            return ParseString();
        if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            if (!ReadNumber())
                Error("Number expected");
            return;
        }
        if (IsIdentStart(c)) {
            ReadIdent();
            return;
        }
        switch (c) {
        case '[': return ParseSet();
        case '(': return ParseList(Depth);
        case '<': return ParseCollection(Depth);
        case '{': return ParseBinary();
        default: Error("Property value expected but " + DescribeHere() + " found");
        }
    }

    // Reads quoted pieces and character codes that touch each other as one string, as in
    // 'It''s'#13#10, where the doubled quote stands for one quote. A quoted piece may not cross a
    // line end. Codes are decimal or, after #$, hexadecimal, and their size is not checked.
    void ParseString()
    {
        for (;;) {
            bool any = false;
            while (Peek() == '\'' || Peek() == '#') {
                any = true;
                if (Peek() == '\'') {
                    ++FPos;
                    for (;;) {
                        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                            Error("Unterminated string");
                        if (Peek() == '\'') {
                            if (PeekAt(1) == '\'') {
                                FPos += 2;
                                continue;
                            }
                            ++FPos;
                            break;
                        }
                        ++FPos;
                    }
                } else {
                    ++FPos;
                    if (Peek() == '$') {
                        ++FPos;
                        if (!std::isxdigit(static_cast<unsigned char>(Peek())))
                            Error("Character code expected after #$");
                        while (std::isxdigit(static_cast<unsigned char>(Peek())))
                            ++FPos;
                    } else {
                        if (!std::isdigit(static_cast<unsigned char>(Peek())))
                            Error("Character code expected after #");
                        while (std::isdigit(static_cast<unsigned char>(Peek())))
                            ++FPos;
                    }
                }
            }
            if (!any)
                Error("String expected but " + DescribeHere() + " found");
            // A '+' joins the next piece, on this line or the next.
            size_t save = FPos;
            int saveLine = FLine;
            SkipBlanks();
            // Without a '+' the blanks just skipped are given back, line count included. Otherwise
            // EndLine would meet the next property instead of the line end, and the value's slice
            // would take in the blanks.
            if (Peek() != '+') {
                FPos = save;
                FLine = saveLine;
                return;
            }
            ++FPos;
            // The next round needs at least one piece, so a '+' with no string after it raises an
            // error.
            SkipBlanks();
        }
    }

    // Takes identifiers separated by commas. The empty set is handled first because the loop
    // demands an element each time, which also rejects a trailing comma as in "[a,]".
    void ParseSet()
    {
        Expect('[');
        SkipBlanks();
        if (Peek() == ']') {
            ++FPos;
            return;
        }
        for (;;) {
            SkipBlanks();
            if (ReadIdent().empty())
                Error("Set element expected but " + DescribeHere() + " found");
            SkipBlanks();
            if (Peek() == ']') {
                ++FPos;
                return;
            }
            Expect(',');
        }
    }

    // Elements are separated by blanks alone, without commas, and may be of different kinds, lists
    // included: (1 'a' (2 3)) holds three.
    void ParseList(int Depth)
    {
        Expect('(');
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Error("')' expected but end of file found");
            if (Peek() == ')') {
                ++FPos;
                return;
            }
            ParseValue(Depth + 1);
        }
    }

    // Reads items up to '>', each a run of properties closed by its own end. Line ends count as
    // plain blanks here, so "<item A = 1 end>" on one line is accepted. Item properties get no
    // nodes: the whole collection becomes the Value text of the property that owns it.
    void ParseCollection(int Depth)
    {
        Expect('<');
        for (;;) {
            SkipBlanks();
            if (Peek() == '>') {
                ++FPos;
                return;
            }
            String word = ReadIdent();
            if (!SameText(word, "item"))
                Error("'item' or '>' expected but " + (word.empty() ? DescribeHere() : Describe(word)) +
                      " found");
            SkipSpaces();
            if (Peek() == '[') {
                ++FPos;
                SkipSpaces();
                if (!ReadNumber())
                    Error("Item index expected");
                SkipSpaces();
                Expect(']');
            }
            // Remembered for the error below, as FLine has reached the last line by the time a
            // missing end is noticed.
            int itemLine = FLine;
            for (;;) {
                SkipBlanks();
                if (AtEnd())
                    Error(Format("'end' expected but end of file found (the item at line %d is not closed)",
                                 itemLine));
                String name = ReadIdent();
                if (SameText(name, "end"))
                    break;
                if (name.empty())
                    Error("Property name or 'end' expected but " + DescribeHere() + " found");
                SkipSpaces();
                Expect('=');
                SkipBlanks();
                ParseValue(Depth + 1);
            }
        }
    }

    // Blanks and line breaks may fall anywhere between digits, even within a pair, so only the
    // total is checked: "{0A 1}" has three digits and fails, while "{}" passes.
    void ParseBinary()
    {
        Expect('{');
        int digits = 0;
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Error("'}' expected but end of file found");
            char c = Peek();
            if (c == '}') {
                ++FPos;
                break;
            }
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                Error("Invalid binary data");
            ++digits;
            ++FPos;
        }
        if (digits % 2)
            Error("Invalid binary data: odd number of digits");
    }

    // Checks an integer, decimal or hexadecimal number and moves past it. It answers false when no
    // digits follow the optional sign or '$', leaving the message to the caller, but raises by
    // itself when a decimal number runs into other letters.
    bool ReadNumber()
    {
        size_t start = FPos;
        if (Peek() == '-' || Peek() == '+')
            ++FPos;
        // Returns before the exponent and suffix checks because e, c and d are hexadecimal digits:
        // "$1E5" is one hexadecimal number.
        if (Peek() == '$') {
            ++FPos;
            size_t digits = FPos;
            while (std::isxdigit(static_cast<unsigned char>(Peek())))
                ++FPos;
            return FPos > digits;
        }
        size_t digits = FPos;
        while (std::isdigit(static_cast<unsigned char>(Peek())))
            ++FPos;
        if (FPos == digits) {
            FPos = start;
            return false;
        }
        if (Peek() == '.' && std::isdigit(static_cast<unsigned char>(PeekAt(1)))) {
            ++FPos;
            while (std::isdigit(static_cast<unsigned char>(Peek())))
                ++FPos;
        }
        // An exponent counts only when a digit follows, directly or after a sign. The jump by two
        // passes the e and that next character, so "1e5" and "1e-5" both end after the 5.
        if ((Peek() == 'e' || Peek() == 'E') && (std::isdigit(static_cast<unsigned char>(PeekAt(1))) ||
                                                 ((PeekAt(1) == '-' || PeekAt(1) == '+') &&
                                                  std::isdigit(static_cast<unsigned char>(PeekAt(2)))))) {
            FPos += 2;
            while (std::isdigit(static_cast<unsigned char>(Peek())))
                ++FPos;
        }
        // One closing s, c or d belongs to the number, as in "12.5s". In "12sx" the s is not
        // taken, so the check below raises.
        if (Peek() == 's' || Peek() == 'c' || Peek() == 'd')
            if (!IsIdentChar(PeekAt(1)))
                ++FPos;
        if (IsIdentChar(Peek()))
            Error("Invalid number");
        return true;
    }

    // Identifiers, dotted ones included ("Font.Height", "Frame1.Button1").
    String ReadIdent()
    {
        size_t start = FPos;
        if (!IsIdentStart(Peek()))
            return String();
        // A dot is taken only when a letter follows, so a name never ends in a dot.
        while (IsIdentChar(Peek()) || (Peek() == '.' && IsIdentStart(PeekAt(1))))
            ++FPos;
        return FText.substr(start, FPos - start);
    }

    // The rest of the line must be blank; the line end belongs to the entry.
    void EndLine()
    {
        SkipSpaces();
        if (AtEnd())
            return;
        if (Peek() == '\r')
            ++FPos;
        if (Peek() == '\n') {
            ++FPos;
            ++FLine;
            return;
        }
        Error("End of line expected but " + DescribeHere() + " found");
    }

    void SkipSpaces()
    {
        while (Peek() == ' ' || Peek() == '\t')
            ++FPos;
    }
    // Counts lines by LF alone, so a CR LF pair counts once.
    void SkipBlanks()
    {
        for (char c = Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = Peek()) {
            if (c == '\n')
                ++FLine;
            ++FPos;
        }
    }
    void Expect(char C)
    {
        if (Peek() != C)
            Error(String("'") + C + "' expected but " + DescribeHere() + " found");
        ++FPos;
    }
    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return PeekAt(0); }
    // Reading past the end gives a zero character, which matches no token, so the loops stop there
    // without their own bounds checks. AtEnd tells the real end from a zero character in the text.
    char PeekAt(size_t Ahead) const { return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0'; }
    String Describe(const String& Word) const { return Word.empty() ? DescribeHere() : "symbol " + Word; }
    String DescribeHere() const
    {
        if (AtEnd())
            return "end of file";
        char c = Peek();
        if (c == '\n' || c == '\r')
            return "end of line";
        if (static_cast<unsigned char>(c) < 32)
            return Format("character #%d", int(static_cast<unsigned char>(c)));
        return String("'") + c + "'";
    }
    [[noreturn]] void Error(const String& Message) const { ErrorAt(FLine, Message); }
    [[noreturn]] void ErrorAt(int Line, const String& Message) const
    {
        throw EParserError(Format("Line %d: ", Line) + Message);
    }

    // A reference, so the text must outlive the scanner.
    const String& FText;
    size_t FPos = 0;
    size_t FEntryStart = 0;
    int FLine = 1;
};

} // namespace

// Ignores case and answers the first match when a name occurs twice, or nullptr when there is
// none. The pointer leads into Props and is good only while Props is unchanged.
const TFormTextProperty* TFormTextNode::FindProp(const String& PropName) const
{
    for (const TFormTextProperty& p : Props)
        if (SameText(p.Name, PropName))
            return &p;
    return nullptr;
}

// Answers false both for a missing property and for a value that is not an integer, such as an
// identifier.
bool TFormTextNode::IntProp(const String& PropName, int& Value) const
{
    const TFormTextProperty* p = FindProp(PropName);
    return p && TryStrToInt(p->Value, Value);
}

// Joins the stored slices, properties first and then child objects, each child with its own end
// line.
String TFormTextNode::Text() const
{
    String s = HeaderRaw;
    for (const TFormTextProperty& p : Props)
        s += p.Raw;
    for (const auto& c : Children)
        s += c->Text();
    return s + EndRaw;
}

std::vector<std::unique_ptr<TFormTextNode>> ParseFormText(const String& Text)
{
    // Checked before scanning, so oversized text costs no parsing; text of exactly the maximum
    // size is accepted.
    if (Text.size() > FormTextMaxSize)
        throw EParserError("The form file is too large");
    return TRawScanner(Text).ParseAll();
}

std::unique_ptr<TFormTextNode> ParseFormTextRoot(const String& Text)
{
    auto nodes = ParseFormText(Text);
    // ParseFormText never returns an empty list, so any other count means at least two objects and
    // nodes[1] exists. The error names the line where the second one starts.
    if (nodes.size() != 1)
        throw EParserError(Format("Line %d: End of file expected after the form's 'end'", nodes[1]->Line));
    return std::move(nodes[0]);
}
