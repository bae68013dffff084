/*
 * Builds a component tree from the text of a form, pulling tokens from a TParser.
 * ReadRootComponent drives it: ReadComponentBody and ReadChildComponent call each other for nested
 * objects, and ReadProperty finds each property and stores its value. References to components
 * wait in FFixups until the whole text is read, since a name may be declared later. Components in
 * the loading state are listed in FLoaded, so that they can be finished together or, after an
 * error, cancelled. FOwner, FParent and FLookupRoot describe the current nesting level and are
 * restored after each child.
 */
#include "platform/vcl/Reader.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/Parser.h"
#include "platform/vcl/Streaming.h"

namespace {

// Deeper than any real form; the limit keeps hostile input from exhausting the stack.
constexpr int MaxNesting = 100;

String LineText(int Line)
{
    return Format("Line %d: ", Line);
}

// Runs F and turns whatever a setter, constructor or user procedure throws into an EReadError
// that names the line. Errors of the reader and the parser already do. Context is the text that
// goes before the message, or a function that makes it: most reads raise nothing, so a context
// that costs allocations is made only for an error.
template <typename C, typename F> void Guarded(int Line, const C& Context, F&& Func)
{
    auto context = [&]() -> String {
        if constexpr (std::is_invocable_v<const C&>)
            return Context();
        else
            return Context;
    };
    try {
        Func();
    } catch (const EReadError&) {
        // These two kinds already carry a line number. They must be caught before the general
        // handlers, which would put a second one in front.
        throw;
    } catch (const EParserError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // Running out of memory is no error in the form, so it passes through unchanged.
        throw;
    } catch (const Exception& e) {
        throw EReadError(LineText(Line) + context() + e.Message());
    } catch (const std::exception& e) {
        throw EReadError(LineText(Line) + context() + e.what());
    }
}

// Counts one level for as long as it lives. ReadComponentBody and ReadCollection share the
// counter, so components and collections inside each other add up to one depth; level 100 is
// accepted and level 101 raises.
class TNesting
{
public:
    TNesting(int& Depth, const TParser& Parser) : FDepth(Depth)
    {
        if (++FDepth > MaxNesting)
            Parser.Error("Objects nested too deeply");
    }
    ~TNesting() { --FDepth; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

private:
    int& FDepth;
};

String QuotedName(const String& S)
{
    return "\"" + S + "\"";
}

} // namespace

// The parser reads its first token here, so the constructor can already raise EParserError.
TReader::TReader(const String& Text) : FParser(std::make_unique<TParser>(Text)) {}

TReader::~TReader() = default;

int TReader::SourceLine() const
{
    return FParser->SourceLine();
}

void TReader::Error(const String& Message) const
{
    ErrorAt(SourceLine(), Message);
}

void TReader::ErrorAt(int Line, const String& Message) const
{
    throw EReadError(LineText(Line) + Message);
}

TReader::TLoadedEntry::TLoadedEntry(TComponent* C) : Component(C), Watch(std::in_place, C) {}

void TReader::Watch(TComponent* Component)
{
    // The size before the append is the position the new entry will get, so the index is filled
    // first. Until IsLoading has built the index there is nothing to keep up to date.
    if (FLoadedIndexed)
        FLoadedIndex.Insert(ZQPointerHash(Component), FLoaded.size());
    FLoaded.emplace_back(Component);
}

bool TReader::IsLoading(const TComponent* Component)
{
    // Only inherited components ask, so the index is made when the first one does.
    if (!FLoadedIndexed) {
        for (size_t i = 0; i < FLoaded.size(); ++i)
            FLoadedIndex.Insert(ZQPointerHash(FLoaded[i].Component), i);
        FLoadedIndexed = true;
    }
    // A freed component's address may be taken again by a new one; only a live entry counts.
    return FLoadedIndex.Find(ZQPointerHash(Component),
                             [&](size_t i) { return FLoaded[i].Live() == Component; }) != nullptr;
}

// Works in fixed phases: header, body, references, EndReading for all components, then Loaded for
// each. An error before the end cancels the loading state of the components that have not
// finished.
void TReader::ReadRootComponent(TComponent* Root)
{
    if (!Root)
        throw EReadError("No root component to read into");
    // At the top level the root plays all four roles; ReadComponentBody changes the last three for
    // nested objects.
    FRoot = FLookupRoot = FOwner = FParent = Root;
    try {
        int line = SourceLine();
        THeaderKind kind;
        String name, className;
        ReadHeader(kind, name, className);
        // BeginLoading is paired with Watch, here and for children, so that the handler below can
        // undo it.
        Root->BeginLoading();
        Watch(Root);
        if (!name.empty() && name != Root->GetName()) {
            // A second instance of a form next to the first gets a name of its own.
            String unique = name;
            // If another component of the owner is called Form1, this tries Form1_1, then Form1_2,
            // until a name is free. Finding Root itself under the name also ends the search.
            if (TComponent* owner = Root->GetOwner())
                for (int k = 1; owner->FindComponent(unique) && owner->FindComponent(unique) != Root; ++k)
                    unique = name + "_" + IntToStr(k);
            Guarded(line, "Error reading " + className + ": ", [&] { Root->SetName(unique); });
        }
        FParent = Root->GetChildParent();
        ReadComponentBody(Root, line);
        if (FParser->Token() != toEOF)
            Error("End of file expected but " + FParser->TokenDescription() + " found");
        // Inside the try block, so a reference that cannot be resolved cancels loading like an
        // error in the text does. The setters run while the components still count as loading.
        ResolveFixups();
    } catch (...) {
        for (const TLoadedEntry& e : FLoaded)
            if (TComponent* c = e.Live())
                c->CancelLoading();
        throw;
    }
    // A loop of its own: no Loaded runs before every component still alive has left the reading
    // phase.
    for (const TLoadedEntry& e : FLoaded)
        if (TComponent* c = e.Live())
            c->EndReading();
    // The root hears Loaded last, so that what it does then (a form's OnCreate) finds every
    // component it owns fully loaded.
    std::vector<size_t> order;
    order.reserve(FLoaded.size());
    // Two passes over positions: with the root at 0 and two children at 1 and 2, the order becomes
    // 1, 2, 0.
    for (size_t i = 0; i < FLoaded.size(); ++i)
        if (FLoaded[i].Component != Root)
            order.push_back(i);
    for (size_t i = 0; i < FLoaded.size(); ++i)
        if (FLoaded[i].Component == Root)
            order.push_back(i);
    for (size_t k = 0; k < order.size(); ++k) {
        try {
            TLoadedEntry& entry = FLoaded[order[k]];
            if (TComponent* c = entry.Live())
                c->Loaded();
            entry.Watch.reset();
        } catch (...) {
            // Starts at k, so the component whose Loaded raised is cancelled as well; those before
            // it are done.
            for (size_t rest = k; rest < order.size(); ++rest)
                if (TComponent* c = FLoaded[order[rest]].Live())
                    c->CancelLoading();
            throw;
        }
    }
}

// Reads `object Button1: TButton` as a name and a class. Without a colon, as in `object TButton`,
// the single identifier is the class and Name stays empty. On return the token after the header is
// current.
void TReader::ReadHeader(THeaderKind& Kind, String& Name, String& ClassName)
{
    if (FParser->TokenSymbolIs("object"))
        Kind = hkObject;
    else if (FParser->TokenSymbolIs("inherited"))
        Kind = hkInherited;
    else if (FParser->TokenSymbolIs("inline"))
        Kind = hkInline;
    else
        Error("'object' expected but " + FParser->TokenDescription() + " found");
    FParser->NextToken();
    FParser->CheckToken(toSymbol);
    String first = FParser->TokenString();
    FParser->NextToken();
    Name.clear();
    ClassName = first;
    if (FParser->Token() == ':') {
        FParser->NextToken();
        FParser->CheckToken(toSymbol);
        Name = first;
        ClassName = FParser->TokenString();
        FParser->NextToken();
    }
    // An order index for inherited components (`inherited Panel1: TPanel [2]`) does not matter here.
    if (FParser->Token() == '[') {
        FParser->NextToken();
        FParser->CheckToken(toInteger);
        FParser->NextToken();
        FParser->CheckToken(']');
        FParser->NextToken();
    }
}

// Reads properties and nested objects, in whatever order they come, up to and including the
// matching `end`. The header must have been consumed already; StartLine is its line and serves the
// message for a missing `end`.
void TReader::ReadComponentBody(TComponent* Instance, int StartLine)
{
    TNesting nest(FNesting, *FParser);
    for (;;) {
        if (FParser->Token() == toEOF)
            Error(Format("'end' expected but end of file found (the object at line %d is not closed)",
                         StartLine));
        if (FParser->TokenSymbolIs("end")) {
            FParser->NextToken();
            return;
        }
        if (FParser->TokenSymbolIs("object") || FParser->TokenSymbolIs("inherited") ||
            FParser->TokenSymbolIs("inline")) {
            TComponent* savedOwner = FOwner;
            TComponent* savedParent = FParent;
            TComponent* savedLookup = FLookupRoot;
            // The guard also restores the three when the child raises.
            TScopeGuard restore([&] {
                FOwner = savedOwner;
                FParent = savedParent;
                FLookupRoot = savedLookup;
            });
            // A component that owns its children itself also becomes the scope in which their
            // references and methods are looked up first. For a null result both stay as they are.
            if (TComponent* childOwner = Instance->GetChildOwner())
                FOwner = FLookupRoot = childOwner;
            FParent = Instance->GetChildParent();
            ReadChildComponent();
            continue;
        }
        if (FParser->Token() != toSymbol)
            Error("Property name or 'end' expected but " + FParser->TokenDescription() + " found");
        ReadProperty(Instance);
    }
}

// An inherited component already exists and is only looked up, keeping its name and parent; the
// other kinds are created, named and given a parent. In both cases the body is read last, so its
// properties meet a component already in place.
void TReader::ReadChildComponent()
{
    int line = SourceLine();
    THeaderKind kind;
    String name, className;
    ReadHeader(kind, name, className);
    TComponent* comp = nullptr;
    if (kind == hkInherited) {
        comp = FOwner->FindComponent(name);
        if (!comp)
            ErrorAt(line, "Inherited component " + QuotedName(name) + " not found in " + FOwner->ClassName());
        // Entering a component twice would also finish it twice, so one that is already listed is
        // left alone.
        if (!IsLoading(comp)) {
            comp->BeginLoading();
            Watch(comp);
        }
    } else {
        TClass cls = GetClass(className);
        if (!cls)
            throw EClassNotFound(LineText(line) + "Class " + className + " not found");
        if (!cls->InheritsFrom(TComponent::StaticClass()))
            ErrorAt(line, "Class " + className + " is not a component");
        // A class without a Create function is abstract.
        if (!cls->Create)
            ErrorAt(line, "Cannot create an instance of the abstract class " + className);
        Guarded(line, "Error creating " + className + ": ", [&] {
            TObject* obj = cls->Create(FOwner);
            comp = dynamic_cast<TComponent*>(obj);
            if (!comp) {
                // Nothing has taken over an object of the wrong kind, so it is deleted here before
                // the error.
                delete obj;
                ErrorAt(line, "Class " + className + " did not create a component");
            }
        });
        // Done before the name and parent are set, so that a failure there still finds the
        // component in FLoaded.
        comp->BeginLoading();
        Watch(comp);
        if (kind == hkInline)
            comp->SetInline(true);
        Guarded(line, "Error reading " + (name.empty() ? className : name) + ": ", [&] {
            if (!name.empty())
                comp->SetName(name);
            comp->SetParentComponent(FParent);
        });
    }
    ReadComponentBody(comp, line);
}

// Walks the dotted path to the object that holds the last part, then sets that property. Published
// properties come first; other names are offered to DefineProperties.
void TReader::ReadProperty(TPersistent* Instance)
{
    int line = SourceLine();
    // The parser delivers a dotted name as one token, so the whole path is here.
    String path = FParser->TokenString();
    FParser->NextToken();
    if (FParser->Token() != '=')
        Error("'=' expected after " + path + " but " + FParser->TokenDescription() + " found");
    FParser->NextToken();

    // The instance may be gone when its setter freed it before raising.
    TFreedWatch instanceWatch(Instance);
    // Copied now, because a freed instance can no longer be asked for it.
    const String className = Instance->ClassName();
    auto context = [&] {
        return "Error reading " + (instanceWatch.Freed() ? className : Instance->GetNamePath()) + "." + path +
               ": ";
    };
    TObject* obj = Instance;
    size_t start = 0;
    // For `Font.Height` the loop runs once: it finds Font, makes that object current and moves
    // start to 5, which leaves "Height" as the last part. A name without a dot skips the loop.
    for (size_t dot; (dot = path.find('.', start)) != String::npos; start = dot + 1) {
        String part = path.substr(start, dot - start);
        const TPropInfo* p = obj->ClassType()->FindProp(part);
        if (!p)
            ErrorAt(line, "Unknown property " + QuotedName(part) + " of class " + obj->ClassName());
        if (p->Kind != tkClass || !p->Get)
            ErrorAt(line,
                    "Property " + QuotedName(part) + " of class " + obj->ClassName() + " is not an object");
        TObject* sub = nullptr;
        // A getter may raise too, and then the message needs the line.
        Guarded(line, context, [&] {
            TPropValue v = p->Get(obj);
            if (auto* o = std::get_if<TObject*>(&v))
                sub = *o;
        });
        if (!sub)
            ErrorAt(line, "Property " + QuotedName(part) + " of class " + obj->ClassName() + " is nil");
        obj = sub;
    }
    String last = path.substr(start);
    if (const TPropInfo* p = obj->ClassType()->FindProp(last)) {
        Guarded(line, context, [&] { ReadPropValue(obj, *p); });
        return;
    }
    // DefineProperties calls back into DefineProperty and DefineBinaryProperty, which compare
    // their name with FPropName and set FPropFound when they take the value.
    FPropName = last;
    FPropFound = false;
    if (auto* persistent = dynamic_cast<TPersistent*>(obj))
        Guarded(line, context, [&] { persistent->DefineProperties(this); });
    if (!FPropFound)
        ErrorAt(line, "Unknown property " + QuotedName(last) + " of class " + obj->ClassName());
}

// Called for each property an object defines, though only the one named in the text is read. The
// writing arguments are not used, a property without a reading procedure is passed over, and the
// first match wins.
void TReader::DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc&, bool)
{
    if (FPropFound || !ReadData || !SameText(Name, FPropName))
        return;
    FPropFound = true;
    ReadData(this);
}

void TReader::DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc&, bool)
{
    if (FPropFound || !ReadData || !SameText(Name, FPropName))
        return;
    FPropFound = true;
    if (FParser->Token() != '{')
        Error("Binary data expected but " + FParser->TokenDescription() + " found");
    std::vector<uint8_t> data;
    // This also moves past the closing brace, so no NextToken follows.
    FParser->HexToBinary(data);
    TMemoryStream stream;
    stream.WriteBuffer(data.data(), int64_t(data.size()));
    // Writing left the position at the end; ReadData has to start at the first byte.
    stream.SetPosition(0);
    ReadData(&stream);
}

void TReader::ReadPropValue(TObject* Instance, const TPropInfo& Prop)
{
    // Events and objects branch off before the read-only check: events are bound through
    // SetMethod, and a collection is filled in place and needs no setter.
    if (Prop.Kind == tkMethod)
        return ReadMethodValue(Instance, Prop);
    if (Prop.Kind == tkClass)
        return ReadObjectValue(Instance, Prop);
    if (!Prop.Set)
        Error("Property " + QuotedName(Prop.Name) + " is read-only");
    TPropValue value;
    switch (Prop.Kind) {
    case tkInteger:
    case tkInt64: value = ReadOrdinal(Prop); break;
    case tkFloat: value = ReadFloat(); break;
    case tkString: value = ReadString(); break;
    case tkBoolean: value = ReadBoolean(); break;
    case tkEnumeration: value = ReadOrdinal(Prop); break;
    case tkSet: value = ReadSetValue(Prop); break;
    default: Error("Property " + QuotedName(Prop.Name) + " cannot be read");
    }
    // The setter runs last, when the whole value has been read and checked. What it raises is
    // given the line and path by Guarded in ReadProperty.
    Prop.Set(Instance, value);
}

// Gives the position in Names for an enumeration, so pmCopy of a pen's Mode becomes 4. Other
// ordinals take a number, or an identifier that the property's Idents know.
int64_t TReader::ReadOrdinal(const TPropInfo& Prop)
{
    // Described up front, for the messages below.
    const String found = FParser->TokenDescription();
    if (Prop.Kind == tkEnumeration) {
        if (FParser->Token() == toSymbol)
            for (size_t i = 0; i < Prop.Names.size(); ++i)
                if (SameText(Prop.Names[i], FParser->TokenString())) {
                    FParser->NextToken();
                    return int64_t(i);
                }
        Error("Invalid property value: " + found + " is not a value of " + Prop.Name);
    }
    if (FParser->Token() == toSymbol) {
        int64_t v;
        if (Prop.Idents && Prop.Idents->IdentToInt(FParser->TokenString(), v)) {
            FParser->NextToken();
            return v;
        }
        Error("Invalid property value: integer expected but " + found + " found");
    }
    if (FParser->Token() != toInteger)
        Error("Invalid property value: integer expected but " + found + " found");
    int64_t v = FParser->TokenInt();
    // A value that does not fit is refused rather than wrapped into another one.
    if (Prop.Kind == tkInteger && (v < INT32_MIN || v > INT32_MAX))
        Error("Integer value " + FParser->TokenString() + " out of range for " + Prop.Name);
    FParser->NextToken();
    return v;
}

// Each element sets the bit of its position in Names: the first and third names give 1 | 4 = 5,
// and `[]` gives 0. A repeated element changes nothing.
int64_t TReader::ReadSetValue(const TPropInfo& Prop)
{
    if (FParser->Token() != '[')
        Error("Invalid property value: '[' expected but " + FParser->TokenDescription() + " found");
    FParser->NextToken();
    uint64_t bits = 0;
    if (FParser->Token() != ']')
        for (;;) {
            FParser->CheckToken(toSymbol);
            size_t i = 0;
            // The result has 64 bits, so names beyond the first 64 cannot be represented and are
            // refused.
            while (i < Prop.Names.size() && i < 64 && !SameText(Prop.Names[i], FParser->TokenString()))
                ++i;
            if (i == Prop.Names.size() || i == 64)
                Error("Invalid property value: " + FParser->TokenString() + " is not an element of " +
                      Prop.Name);
            bits |= uint64_t(1) << i;
            FParser->NextToken();
            if (FParser->Token() == ']')
                break;
            // After a comma the loop demands another name, so `[a,]` is an error.
            FParser->CheckToken(',');
            FParser->NextToken();
        }
    FParser->NextToken();
    return int64_t(bits);
}

void TReader::ReadMethodValue(TObject* Instance, const TPropInfo& Prop)
{
    if (FParser->Token() != toSymbol)
        Error("Method name expected but " + FParser->TokenDescription() + " found");
    String name = FParser->TokenString();
    if (!Prop.SetMethod)
        Error("Event " + QuotedName(Prop.Name) + " cannot be bound");
    // An empty name with no method unbinds the event.
    if (SameText(name, "nil")) {
        Prop.SetMethod(Instance, String(), nullptr);
        FParser->NextToken();
        return;
    }
    // The nearest scope is searched first, then the root, so a nested owner may leave its handlers
    // to the form.
    const std::any* method = FLookupRoot->FindMethod(name);
    if (!method && FRoot != FLookupRoot)
        method = FRoot->FindMethod(name);
    if (!method)
        Error("Method " + QuotedName(name) + " not found in " + FRoot->ClassName());
    try {
        // The method is held in a std::any; the cast inside fails when its type is not that of the
        // event. Catching this here gives a message that names both.
        Prop.SetMethod(Instance, name, method);
    } catch (const std::bad_any_cast&) {
        Error("Method " + QuotedName(name) + " does not fit event " + Prop.Name);
    }
    // Moved on only after binding, because Error takes its line from the current token.
    FParser->NextToken();
}

// Handles three forms: `<` fills the collection the property already holds, `nil` clears a
// reference at once, and a name is noted as a reference to be set later.
void TReader::ReadObjectValue(TObject* Instance, const TPropInfo& Prop)
{
    if (FParser->Token() == '<') {
        TObject* current = nullptr;
        if (Prop.Get) {
            TPropValue v = Prop.Get(Instance);
            if (auto* o = std::get_if<TObject*>(&v))
                current = *o;
        }
        auto* collection = dynamic_cast<TCollection*>(current);
        if (!collection)
            Error("Property " + QuotedName(Prop.Name) + " is not a collection");
        return ReadCollection(collection);
    }
    if (FParser->Token() != toSymbol)
        Error("Invalid property value for " + Prop.Name + ": " + FParser->TokenDescription());
    if (!Prop.Set)
        Error("Property " + QuotedName(Prop.Name) + " is read-only");
    if (SameText(FParser->TokenString(), "nil")) {
        Prop.Set(Instance, static_cast<TObject*>(nullptr));
    } else {
        // Checked early: a property whose class is not a component class could not accept any
        // target.
        if (Prop.PropClass && !Prop.PropClass->InheritsFrom(TComponent::StaticClass()))
            Error("Invalid property value for " + Prop.Name + ": a " + Prop.PropClass->Name +
                  " cannot refer to a component");
        // The component may be declared further down, so references are set once all is read.
        FFixups.push_back({Instance, &Prop, FParser->TokenString(), FLookupRoot, SourceLine()});
    }
    FParser->NextToken();
}

// Sets the references in the order they were read. Each fixup carries the line and lookup scope of
// its own place in the text, since the reader has moved on from both by now.
void TReader::ResolveFixups()
{
    for (const TFixup& f : FFixups) {
        TComponent* target = FindReference(f.Name, f.LookupRoot, FRoot);
        if (!target)
            ErrorAt(f.Line, "Component " + QuotedName(f.Name) + " not found for property " + f.Prop->Name);
        // The setter receives a plain TObject pointer, so the class of the target is checked here
        // first.
        if (f.Prop->PropClass && !target->InheritsFrom(f.Prop->PropClass))
            ErrorAt(f.Line, "Invalid property value for " + f.Prop->Name + ": " + f.Name + " is a " +
                                target->ClassName() + ", not a " + f.Prop->PropClass->Name);
        Guarded(f.Line, "Error setting " + f.Prop->Name + ": ",
                [&] { f.Prop->Set(f.Instance, static_cast<TObject*>(target)); });
    }
    FFixups.clear();
}

// The items in the text replace those the collection held, rather than adding to them. The guard
// ends the update even when an item raises, so BeginUpdate and EndUpdate stay paired.
void TReader::ReadCollection(TCollection* Collection)
{
    TNesting nest(FNesting, *FParser);
    FParser->CheckToken('<');
    FParser->NextToken();
    Collection->BeginUpdate();
    TScopeGuard end([&] { Collection->EndUpdate(); });
    Collection->Clear();
    while (FParser->Token() != '>') {
        if (!FParser->TokenSymbolIs("item"))
            Error("'item' or '>' expected but " + FParser->TokenDescription() + " found");
        int line = SourceLine();
        FParser->NextToken();
        if (FParser->Token() == '[') { // an order index written for inherited forms
            FParser->NextToken();
            FParser->CheckToken(toInteger);
            FParser->NextToken();
            FParser->CheckToken(']');
            FParser->NextToken();
        }
        TCollectionItem* item = nullptr;
        Guarded(line, "Error adding an item to " + Collection->GetNamePath() + ": ",
                [&] { item = Collection->Add(); });
        ReadItemProperties(item);
    }
    FParser->NextToken();
}

// The counterpart of ReadComponentBody for an item, without nested objects: a line starting with
// `object` is taken for a property name and fails at the missing '='. Depth needs no count of its
// own, as ReadCollection keeps it.
void TReader::ReadItemProperties(TPersistent* Item)
{
    int line = SourceLine();
    for (;;) {
        if (FParser->Token() == toEOF)
            Error(Format("'end' expected but end of file found (the item at line %d is not closed)", line));
        if (FParser->TokenSymbolIs("end")) {
            FParser->NextToken();
            return;
        }
        if (FParser->Token() != toSymbol)
            Error("Property name or 'end' expected but " + FParser->TokenDescription() + " found");
        ReadProperty(Item);
    }
}

// Looks at the current token without consuming it, so that a reading procedure can choose the
// matching Read call. 2147483647 is reported as vaInt32, 2147483648 as vaInt64.
TValueType TReader::NextValue() const
{
    switch (FParser->Token()) {
    case toInteger:
        return FParser->TokenInt() >= INT32_MIN && FParser->TokenInt() <= INT32_MAX ? vaInt32 : vaInt64;
    case toFloat: return vaExtended;
    case toString: return vaUTF8String;
    case '(': return vaList;
    case '[': return vaSet;
    case '<': return vaCollection;
    case '{': return vaBinary;
    case toSymbol:
        if (FParser->TokenSymbolIs("True"))
            return vaTrue;
        if (FParser->TokenSymbolIs("False"))
            return vaFalse;
        if (FParser->TokenSymbolIs("nil"))
            return vaNil;
        return vaIdent;
    // The end of the text and stray characters end up here.
    default: return vaNull;
    }
}

// Stays false at the end of the text. A loop over an unclosed list stops there because the next
// Read call raises on the wrong token.
bool TReader::EndOfList() const
{
    return FParser->Token() == ')';
}

// A reading procedure calls this first, then reads values until EndOfList, then calls ReadListEnd;
// both calls consume their parenthesis.
void TReader::ReadListBegin()
{
    if (FParser->Token() != '(')
        Error("'(' expected but " + FParser->TokenDescription() + " found");
    FParser->NextToken();
}

void TReader::ReadListEnd()
{
    if (FParser->Token() != ')')
        Error("')' expected but " + FParser->TokenDescription() + " found");
    FParser->NextToken();
}

String TReader::ReadString()
{
    if (FParser->Token() != toString)
        Error("String expected but " + FParser->TokenDescription() + " found");
    String s = FParser->TokenString();
    FParser->NextToken();
    // Long strings are written in pieces joined by '+', often over several lines. The pieces were
    // decoded one by one, so a surrogate pair split across a '+' does not combine.
    while (FParser->Token() == '+') {
        FParser->NextToken();
        if (FParser->Token() != toString)
            Error("String expected after '+' but " + FParser->TokenDescription() + " found");
        s += FParser->TokenString();
        FParser->NextToken();
    }
    return s;
}

int64_t TReader::ReadInt64()
{
    if (FParser->Token() != toInteger)
        Error("Integer expected but " + FParser->TokenDescription() + " found");
    int64_t v = FParser->TokenInt();
    FParser->NextToken();
    return v;
}

int32_t TReader::ReadInteger()
{
    // Only the range is checked here; a token of another kind falls through to the message of
    // ReadInt64.
    if (FParser->Token() == toInteger && (FParser->TokenInt() < INT32_MIN || FParser->TokenInt() > INT32_MAX))
        Error("Integer value " + FParser->TokenString() + " out of range");
    return int32_t(ReadInt64());
}

double TReader::ReadFloat()
{
    double v;
    if (FParser->Token() == toFloat)
        v = FParser->TokenFloat();
    else if (FParser->Token() == toInteger)
        v = double(FParser->TokenInt());
    else
        Error("Number expected but " + FParser->TokenDescription() + " found");
    FParser->NextToken();
    return v;
}

// Only the two words are accepted; 0 and 1 are refused.
bool TReader::ReadBoolean()
{
    bool v;
    if (FParser->TokenSymbolIs("True"))
        v = true;
    else if (FParser->TokenSymbolIs("False"))
        v = false;
    else
        Error("Invalid property value: True or False expected but " + FParser->TokenDescription() + " found");
    FParser->NextToken();
    return v;
}

// A dotted name comes back whole, as the parser makes one token of it.
String TReader::ReadIdent()
{
    if (FParser->Token() != toSymbol)
        Error("Identifier expected but " + FParser->TokenDescription() + " found");
    String s = FParser->TokenString();
    FParser->NextToken();
    return s;
}
