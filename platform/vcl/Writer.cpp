/*
 * Turns a component tree into form-file text, appended piece by piece to FOut. WriteRootComponent
 * starts the walk; WriteComponent writes a header, the properties, the children by recursion and a
 * closing "end". WriteProperties first goes through the published properties, then lets the object
 * add its own through DefineProperties, which calls back into this writer. The value writers share
 * FIndent, the column of the current property, and FListIndents, the columns of the open lists. A
 * property name therefore has to be written before its value, and list begins and ends have to
 * pair up.
 */
#include "platform/vcl/Writer.h"

#include <cmath>
#include <cstdlib>

#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/MemoryStream.h"

namespace {

// Counted in code points before escaping, so a piece full of #nnn codes makes a longer line than
// this.
constexpr size_t MaxStringLine = 64; // characters per piece of a long string
constexpr size_t BinaryLineBytes = 32;
// Limits two separate counters: the Depth passed through WriteProperties and FDepth for
// collections, because each collection item starts again at Depth 0.
constexpr int MaxDepth = 100; // sub-objects within sub-objects: stops reference cycles

bool Printable(char32_t c)
{
    return c >= ' ' && c < 127;
}

// One piece of a string in the form-file spelling: printable ASCII quoted, everything else as
// #nnn character codes (UTF-16 units, as the platform writes them).
String Escape(const std::u32string& S, size_t From, size_t To)
{
    // Quotes open and close as the kind of character changes: a, line feed, b gives 'a'#10'b'. An
    // apostrophe counts as printable and is doubled inside the quotes.
    String r;
    bool quoted = false;
    for (size_t i = From; i < To; ++i) {
        char32_t c = S[i];
        // Damaged UTF-8 may decode to surrogates or beyond the last code point: no character.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        if (Printable(c)) {
            if (!quoted) {
                r += '\'';
                quoted = true;
            }
            if (c == '\'')
                r += '\'';
            r += char(c);
            continue;
        }
        if (quoted) {
            r += '\'';
            quoted = false;
        }
        // Beyond 16 bits a character takes two codes: U+1F600 less 0x10000 is 0xF600, whose upper
        // bits give 0xD83D and lower ten bits 0xDE00, written #55357#56832.
        if (c >= 0x10000) {
            c -= 0x10000;
            r += Format("#%u#%u", unsigned(0xD800 + (c >> 10)), unsigned(0xDC00 + (c & 0x3FF)));
        } else
            r += Format("#%u", unsigned(c));
    }
    if (quoted)
        r += '\'';
    return r;
}

String FloatText(double V)
{
    char buf[40];
    // Fifteen digits keep 0.1 as "0.1". Where they do not read back to the same double, as with
    // 1/3, seventeen digits do.
    std::snprintf(buf, sizeof buf, "%.15g", V);
    if (std::strtod(buf, nullptr) != V)
        std::snprintf(buf, sizeof buf, "%.17g", V);
    String s = buf;
    // Keep it a float for the reader: an integral value gets its fraction.
    if (s.find_first_of(".eEn") == String::npos)
        s += ".0";
    return s;
}

} // namespace

void TWriter::NewLine(int Indent)
{
    FOut += '\n';
    FOut.append(size_t(Indent), ' ');
}

int TWriter::ValueIndent() const
{
    return FListIndents.empty() ? FIndent : FListIndents.back();
}

// Every element of a list gets a line of its own; outside a list the value stays on the line of
// its property name.
void TWriter::BeginValue()
{
    if (!FListIndents.empty())
        NewLine(FListIndents.back());
}

void TWriter::WritePropName(const String& Name)
{
    FOut.append(size_t(FIndent), ' ');
    FOut += Name;
    FOut += " = ";
}

void TWriter::WriteRootComponent(TComponent* Root)
{
    FRoot = FLookupRoot = Root;
    FOut.clear();
    WriteComponent(Root);
}

void TWriter::WriteComponent(TComponent* Component)
{
    Component->SetWriting(true);
    TScopeGuard done([Component] { Component->SetWriting(false); });
    FOut.append(size_t(FIndent), ' ');
    FOut += Component->GetComponentState().Contains(csInline) ? "inline " : "object ";
    if (!Component->GetName().empty())
        FOut += Component->GetName() + ": ";
    FOut += Component->ClassName();
    FOut += '\n';
    FIndent += 2;
    // Written before the lookup root changes, so references held by an inline component itself are
    // still resolved from the outside.
    WriteProperties(Component, String(), 0);
    // An inline component (a frame) owns what is written inside it, and names there refer to it.
    TComponent* savedLookup = FLookupRoot;
    if (Component != FRoot && Component->GetComponentState().Contains(csInline))
        FLookupRoot = Component;
    Component->GetChildren([this](TComponent* Child) { WriteComponent(Child); }, FLookupRoot);
    FLookupRoot = savedLookup;
    FIndent -= 2;
    FOut.append(size_t(FIndent), ' ');
    FOut += "end\n";
}

void TWriter::WriteProperties(TPersistent* Instance, const String& Prefix, int Depth)
{
    if (Depth > MaxDepth)
        throw EWriteError("Sub-objects nested too deeply in " + Instance->GetNamePath());
    for (const TPropInfo* p : Instance->ClassType()->AllProps())
        WriteProperty(Instance, *p, Prefix, Depth);
    // DefineProperty puts FPropPath before the name, so a property defined by a sub-object comes
    // out as "Font.Data". The old path is restored because a callback may write a collection,
    // whose items enter this method again with an empty prefix.
    String savedPath = FPropPath;
    FPropPath = Prefix;
    Instance->DefineProperties(this);
    FPropPath = savedPath;
}

void TWriter::WriteProperty(TObject* Instance, const TPropInfo& Prop, const String& Prefix, int Depth)
{
    if (!Prop.Get || !Prop.IsStored(Instance))
        return;
    // Objects branch off before the read-only test: a sub-object without a setter can still have
    // properties worth writing.
    if (Prop.Kind == tkClass)
        return WriteObjectProperty(Instance, Prop, Prefix, Depth);
    // Read-only properties cannot be read back; events are bound, not set.
    if (!Prop.Set && Prop.Kind != tkMethod)
        return;
    if (Prop.IsDefault(Instance))
        return;
    TPropValue v = Prop.Get(Instance);
    String name = Prefix + Prop.Name;
    switch (Prop.Kind) {
    case tkInteger:
    case tkInt64: {
        int64_t i = std::get<int64_t>(v);
        String ident;
        WritePropName(name);
        if (Prop.Idents && Prop.Idents->IntToIdent(i, ident))
            WriteIdent(ident);
        else
            WriteInteger(i);
        break;
    }
    case tkFloat:
        WritePropName(name);
        WriteFloat(std::get<double>(v));
        break;
    case tkString:
        WritePropName(name);
        WriteString(std::get<String>(v));
        break;
    case tkBoolean:
        WritePropName(name);
        WriteBoolean(std::get<bool>(v));
        break;
    case tkEnumeration: {
        int64_t i = std::get<int64_t>(v);
        // Checked before the name is written, so a failure here leaves no half-finished line.
        if (i < 0 || i >= int64_t(Prop.Names.size()))
            throw EWriteError(
                Format("Value %lld of %s has no name", static_cast<long long>(i), name.c_str()));
        WritePropName(name);
        WriteIdent(Prop.Names[size_t(i)]);
        break;
    }
    case tkSet: {
        // Bit i stands for Names[i]: with names A, B, C the value 5 gives [A, C], and 0 gives [].
        // Bits without a name are left out.
        auto bits = uint64_t(std::get<int64_t>(v));
        String s = "[";
        for (size_t i = 0; i < Prop.Names.size() && i < 64; ++i)
            if (bits & (uint64_t(1) << i)) {
                if (s.size() > 1)
                    s += ", ";
                s += Prop.Names[i];
            }
        WritePropName(name);
        FOut += s + "]";
        break;
    }
    case tkMethod: {
        const String* method = std::get_if<String>(&v);
        if (!method || method->empty())
            return; // assigned in code, not bound by name: nothing a reader could bind again
        WritePropName(name);
        WriteIdent(*method);
        break;
    }
    default: return;
    }
    FOut += '\n';
}

void TWriter::WriteObjectProperty(TObject* Instance, const TPropInfo& Prop, const String& Prefix, int Depth)
{
    TPropValue v = Prop.Get(Instance);
    auto* held = std::get_if<TObject*>(&v);
    TObject* obj = held ? *held : nullptr;
    String name = Prefix + Prop.Name;
    // Has to come before the TPersistent case: a component is persistent too and would otherwise
    // be written out property by property instead of by name. A null object fails all three casts
    // and writes nothing.
    if (auto* comp = dynamic_cast<TComponent*>(obj)) {
        // Another component: written by name, when it can be found again.
        String ref = ComponentRef(comp);
        if (!Prop.Set || ref.empty())
            return;
        WritePropName(name);
        FOut += ref + "\n";
        return;
    }
    if (auto* collection = dynamic_cast<TCollection*>(obj)) {
        if (collection->GetCount() == 0)
            return;
        WritePropName(name);
        WriteCollection(collection);
        FOut += '\n';
        return;
    }
    // A sub-object has no line of its own; its properties appear as dotted names under the same
    // owner.
    if (auto* persistent = dynamic_cast<TPersistent*>(obj))
        WriteProperties(persistent, name + ".", Depth + 1);
}

// The shortest owner path ("Button1", "Frame1.Inner", "Form1.Frame1.Inner") that a reader
// resolves back to Component; empty when none does (an unnamed component, another tree, or a
// name hidden by a nearer component of the same name).
String TWriter::ComponentRef(TComponent* Component) const
{
    String path;
    for (TComponent* c = Component; c && !c->GetName().empty(); c = c->GetOwner()) {
        path = path.empty() ? c->GetName() : c->GetName() + "." + path;
        // Finding some component is not enough: if "Inner" leads to a different one, the loop puts
        // the owner in front and tries "Frame1.Inner".
        if (FindReference(path, FLookupRoot, FRoot) == Component)
            return path;
    }
    return String();
}

void TWriter::DefineProperty(const String& Name, const TReaderProc&, const TWriterProc& WriteData,
                             bool HasData)
{
    if (!HasData || !WriteData)
        return;
    // The name and the line end are written here, so the callback should write just the value.
    WritePropName(FPropPath + Name);
    WriteData(this);
    FOut += '\n';
}

void TWriter::DefineBinaryProperty(const String& Name, const TStreamProc&, const TStreamProc& WriteData,
                                   bool HasData)
{
    if (!HasData || !WriteData)
        return;
    // The data is collected in memory first, so nothing reaches FOut if the callback throws.
    TMemoryStream stream;
    WriteData(&stream);
    WritePropName(FPropPath + Name);
    WriteBinary(static_cast<const uint8_t*>(stream.GetMemory()), size_t(stream.GetSize()));
    FOut += '\n';
}

void TWriter::WriteBinary(const uint8_t* Data, size_t Size)
{
    static const char Hex[] = "0123456789ABCDEF";
    BeginValue();
    FOut += '{';
    int indent = ValueIndent() + 2;
    // 40 bytes give one line of 64 digits and one of 16; no bytes give "{}".
    for (size_t i = 0; i < Size; ++i) {
        if (i % BinaryLineBytes == 0)
            NewLine(indent);
        FOut += Hex[Data[i] >> 4];
        FOut += Hex[Data[i] & 15];
    }
    FOut += '}';
}

void TWriter::WriteListBegin()
{
    BeginValue();
    FOut += '(';
    // Pushed after the bracket is written, so the bracket sits at the outer column. With FIndent
    // 2, elements go to column 4 and those of a nested list to column 6.
    FListIndents.push_back(ValueIndent() + 2);
}

void TWriter::WriteListEnd()
{
    if (!FListIndents.empty())
        FListIndents.pop_back();
    FOut += ')';
}

void TWriter::WriteString(const String& Value)
{
    BeginValue();
    std::u32string s = Utf8ToUtf32(Value);
    if (s.empty()) {
        FOut += "''";
        return;
    }
    if (s.size() <= MaxStringLine) {
        FOut += Escape(s, 0, s.size());
        return;
    }
    // A long string goes in pieces, one per line, joined by '+'.
    int indent = ValueIndent() + 2;
    // Outside a list the first piece moves to a new line, and the blank left after "=" is dropped.
    // Inside a list BeginValue has already started the line.
    if (FListIndents.empty()) {
        while (!FOut.empty() && FOut.back() == ' ')
            FOut.pop_back();
        NewLine(indent);
    }
    // 150 characters make pieces of 64, 64 and 22. Cutting between code points keeps both codes of
    // a surrogate pair in one piece.
    for (size_t i = 0; i < s.size(); i += MaxStringLine) {
        if (i) {
            FOut += " +";
            NewLine(indent);
        }
        FOut += Escape(s, i, Min(s.size(), i + MaxStringLine));
    }
}

void TWriter::WriteInteger(int64_t Value)
{
    BeginValue();
    FOut += IntToStr(Value);
}

void TWriter::WriteFloat(double Value)
{
    if (!std::isfinite(Value))
        throw EWriteError("A form file cannot hold the number " + FloatToStr(Value));
    BeginValue();
    FOut += FloatText(Value);
}

void TWriter::WriteBoolean(bool Value)
{
    BeginValue();
    FOut += Value ? "True" : "False";
}

void TWriter::WriteIdent(const String& Ident)
{
    BeginValue();
    FOut += Ident;
}

void TWriter::WriteCollection(TCollection* Collection)
{
    if (++FDepth > MaxDepth)
        throw EWriteError("Collections nested too deeply");
    TScopeGuard depth([this] { --FDepth; });
    BeginValue();
    FOut += '<';
    int savedIndent = FIndent;
    // Open lists are set aside while items are written; otherwise BeginValue would break the line
    // between an item's property name and its value.
    std::vector<int> savedLists = std::move(FListIndents);
    FListIndents.clear();
    // With FIndent 2 and no open list, "item" and "end" stand at column 4 and the item's
    // properties at column 6.
    int itemIndent = (savedLists.empty() ? savedIndent : savedLists.back()) + 2;
    for (int i = 0; i < Collection->GetCount(); ++i) {
        NewLine(itemIndent);
        FOut += "item\n";
        FIndent = itemIndent + 2;
        WriteProperties(Collection->GetItem(i), String(), 0);
        FOut.append(size_t(itemIndent), ' ');
        FOut += "end";
    }
    FIndent = savedIndent;
    FListIndents = std::move(savedLists);
    FOut += '>';
}
