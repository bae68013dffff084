/*
 * Turns form text into live components and back without losing the file's own wording. Loading
 * parses the text into nodes, and Build writes a second text from them for the framework's reader,
 * with placeholders for unknown classes. Saving runs the other way: the framework's writer tells
 * what the form holds now, and EmitNode merges that with the raw lines of the node each component
 * came from. FOrigins and FStored point into nodes that FTrees owns, so the trees must stay as
 * long as those pointers do. Paste uses the same Build on a scratch form and then moves the
 * components over.
 */
#include "apps/designer/FormDocument.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>

#include "apps/designer/DesignPlaceholder.h"
#include "base/ZQException.h"
#include "base/ZQValueStorageAtomicFile.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/Classes.h"

namespace {

// EmitNode pairs these by index with the placeholder's current left, top, width and height, so the
// order must stay the same in both places.
const char* const BoundsProps[] = {"Left", "Top", "Width", "Height"};

// The class a node names when this framework has it as a component class.
TClass KnownClass(const TFormTextNode& Node)
{
    // A registered class that has no Create function, or that is no component, counts as unknown
    // too, so its objects become placeholders.
    TClass c = GetClass(Node.ClassName);
    return c && c->Create && c->InheritsFrom(TComponent::StaticClass()) ? c : nullptr;
}

bool HasUnknownInside(const TFormTextNode& Node)
{
    // Looks only below Node and never at Node's own class; callers check that themselves.
    for (const auto& c : Node.Children)
        if (!KnownClass(*c) || HasUnknownInside(*c))
            return true;
    return false;
}

// Whether a node becomes a component of its own class. Inside a placeholder only controls do
// (they show inside it); a component that is no control and holds unknown objects becomes a
// placeholder as a whole, since its own class would not know where to put them.
bool IsLive(const TFormTextNode& Node, bool InPlaceholder)
{
    TClass c = KnownClass(Node);
    if (!c)
        return false;
    bool control = c->InheritsFrom(TControl::StaticClass());
    if (InPlaceholder && !control)
        return false;
    // A known panel with an unknown child stays live and only the child becomes a placeholder; a
    // known non-visual component with an unknown child does not stay live.
    return control || !HasUnknownInside(Node);
}

// "Line N: rest" -> N and rest; 0 when the message has no line.
int MessageLine(const String& Message, String& Rest)
{
    int line = 0;
    if (Message.compare(0, 5, "Line ") == 0) {
        size_t colon = Message.find(':');
        if (colon != String::npos && TryStrToInt(Message.substr(5, colon - 5), line)) {
            Rest = Message.substr(colon + 1);
            if (!Rest.empty() && Rest[0] == ' ')
                Rest.erase(0, 1);
            return line;
        }
    }
    Rest = Message;
    return 0;
}

// Counts line ends, not lines, so a last line without one is not counted. TLiveText::Add relies on
// each chunk ending with a line end.
int CountLines(const String& S)
{
    int n = 0;
    for (char c : S)
        n += c == '\n';
    return n;
}

// Two blanks a level; PasteText counts on the same width when it shifts pasted lines.
String Indent(int Depth)
{
    return String(size_t(Depth) * 2, ' ');
}

void CollectNames(const TFormTextNode& Node, std::set<String>& Names)
{
    if (!Node.Name.empty())
        Names.insert(LowerCase(Node.Name));
    for (const auto& c : Node.Children)
        CollectNames(*c, Names);
}

} // namespace

// ---- Building components from nodes ------------------------------------------------------

namespace {

// The text the framework's reader reads: live objects with the properties it can take,
// placeholders with their bounds, and which node and property each line came from.
struct TLiveText
{
    struct TLineOwner
    {
        // Stays nullptr for the lines of the scratch form, which come from no node.
        const TFormTextNode* Node = nullptr;
        int Prop = -1; // -1: the header
    };
    String Text;
    std::vector<TLineOwner> Lines; // by line - 1
    // Nodes that became placeholders, in the order their NodeIndex values were given out.
    std::vector<const TFormTextNode*> Stored;
    std::vector<std::tuple<const TFormTextNode*, String, String>> Events; // node, event, handler
    // For each node, the indexes in its Props of the lines withheld from the reader; EmitNode
    // later writes those lines back raw.
    std::map<const TFormTextNode*, std::vector<int>> Kept;
    // Nodes written under their own class; after the read, Build looks up the component of each
    // one.
    std::vector<const TFormTextNode*> Live;

    // Keeps Lines in step with Text: a chunk with three line ends adds three entries with the same
    // owner. Text added any other way would make reader errors point at the wrong property.
    void Add(const String& Chunk, const TFormTextNode* Node, int Prop)
    {
        Text += Chunk;
        Lines.resize(Lines.size() + size_t(CountLines(Chunk)), TLineOwner{Node, Prop});
    }
};

} // namespace

// All that Build makes, held apart from the document until AdoptOrigins and the caller take it
// over, so a Build that raises leaves the document as it was. Nodes owns what Stored and Origins
// point to.
struct TFormDocument::TBuildResult
{
    std::unique_ptr<TForm> Form;
    std::vector<std::unique_ptr<TFormTextNode>> Nodes;
    std::vector<const TFormTextNode*> Stored;
    std::vector<std::pair<TComponent*, TOrigin>> Origins;
    std::vector<String> Warnings;
    std::vector<String> Events; // "Button1.OnClick = Button1Click"
};

namespace {

// Writes the reader's text for one attempt. Live and Child call each other down the tree, and Out
// collects text, line owners and side lists together. The skipped properties and unknown names are
// held by reference and must outlive the builder.
class TLiveTextBuilder
{
public:
    using TSkipped = std::set<std::pair<const TFormTextNode*, int>>;

    TLiveTextBuilder(const TSkipped& Skipped, int StoredBase, const std::set<String>& UnknownNames)
        : FSkipped(Skipped), FStoredBase(StoredBase), FUnknownNames(UnknownNames)
    {
    }

    void Live(const TFormTextNode& Node, int Depth, bool Root)
    {
        // The root usually names a class of its own, such as TForm1, that need not be registered,
        // so its properties are looked up on TForm.
        TClass cls = Root ? TForm::StaticClass() : KnownClass(Node);
        Out.Live.push_back(&Node);
        String header = Indent(Depth) + Node.Kind + " " +
                        (Node.Name.empty() ? Node.ClassName : Node.Name + ": " + Node.ClassName) + "\n";
        Out.Add(header, &Node, -1);
        for (size_t i = 0; i < Node.Props.size(); ++i) {
            const TFormTextProperty& p = Node.Props[i];
            // The reader refused this property in an earlier attempt. Its index is remembered so
            // that the line survives saving.
            if (FSkipped.count({&Node, int(i)})) {
                Out.Kept[&Node].push_back(int(i));
                continue;
            }
            // A nested property such as Font.Size is looked up by its first part, Font. Only an
            // undotted name can be an event here.
            size_t dot = p.Name.find('.');
            const TPropInfo* info = cls->FindProp(dot == String::npos ? p.Name : p.Name.substr(0, dot));
            if (info && info->Kind == tkMethod && dot == String::npos) {
                // Events never reach the reader. A handler name is noted and put into the
                // component's EventNames after the read; nil or anything that is no identifier is
                // passed over.
                if (IsValidIdent(p.Value) && !SameText(p.Value, "nil"))
                    Out.Events.emplace_back(&Node, info->Name, p.Value);
                continue;
            }
            // A reference to an object that is only a placeholder: kept as written.
            if (info && info->Kind == tkClass && IsValidIdent(p.Value) &&
                FUnknownNames.count(LowerCase(p.Value.substr(0, p.Value.find('.'))))) {
                // The name would lead the reader to a TDesignPlaceholder, not to an object of the
                // property's own type.
                Out.Kept[&Node].push_back(int(i));
                continue;
            }
            // A value that spans several lines makes each of them belong to this property, so an
            // error on any of them can be traced to it.
            Out.Add(Indent(Depth + 1) + p.Name + " = " + p.Value + "\n", &Node, int(i));
        }
        for (const auto& c : Node.Children)
            Child(*c, Depth + 1, false);
        Out.Add(Indent(Depth) + "end\n", &Node, -1);
    }

    void Child(const TFormTextNode& Node, int Depth, bool InPlaceholder, int ParentWidth = 0,
               int ParentHeight = 0)
    {
        if (IsLive(Node, InPlaceholder))
            return Live(Node, Depth, false);
        // With a base of 5 and two placeholders already written, this one gets 7. AdoptOrigins
        // appends Stored in the same order, so FStored[7] is then this node. The number is taken
        // before the children are visited, since they add entries of their own.
        int index = FStoredBase + int(Out.Stored.size());
        Out.Stored.push_back(&Node);
        String in = Indent(Depth + 1);
        // Apart from the bounds, the node's properties are not passed on; the placeholder finds
        // them again through NodeIndex when the form is saved.
        String text = Indent(Depth) + "object " + (Node.Name.empty() ? String() : Node.Name + ": ") +
                      "TDesignPlaceholder\n" + in + "StoredClass = '" + Node.ClassName + "'\n" + in +
                      "NodeIndex = " + IntToStr(index) + "\n";
        int value = 0;
        // Either coordinate is enough to count as placed.
        bool placed = Node.IntProp("Left", value) || Node.IntProp("Top", value);
        for (const char* name : BoundsProps)
            if (Node.IntProp(name, value))
                text += in + name + " = " + IntToStr(value) + "\n";
        // These sizes are also handed to the children, which may have to fill this placeholder. At
        // the top of a placeholder tree the parent size is 0, which rules out the filling case.
        int width = PlaceholderDefaultSize, height = PlaceholderDefaultSize;
        Node.IntProp("Width", width);
        Node.IntProp("Height", height);
        if (!placed && !Node.Children.empty() && ParentWidth > 0) {
            // A container that stores no place (a page of a page control) fills its parent
            // below the parent's label.
            width = ParentWidth;
            height = std::max(ParentHeight - PlaceholderLabelHeight, PlaceholderDefaultSize);
            text += in + "Left = 0\n" + in + "Top = " + IntToStr(PlaceholderLabelHeight) + "\n" + in +
                    "Width = " + IntToStr(width) + "\n" + in + "Height = " + IntToStr(height) + "\n";
        } else if (!placed) { // an object that stores no place (a menu item): a row inside its parent
            // The n-th unplaced sibling, counted from 0, starts at 2 + n * (size + 2): 2, then
            // size + 4, then 2 * size + 6.
            text += in + "Left = " + IntToStr(2 + FUnplaced * (PlaceholderDefaultSize + 2)) + "\n";
            text += in + "Top = " + IntToStr(PlaceholderLabelHeight) + "\n";
            ++FUnplaced;
        }
        Out.Add(text, &Node, -1);
        // The children start a row of their own at 0; the count is put back afterwards so that
        // later siblings go on in this object's row.
        int saved = FUnplaced;
        FUnplaced = 0;
        for (const auto& c : Node.Children)
            Child(*c, Depth + 1, true, width, height);
        FUnplaced = saved;
        Out.Add(Indent(Depth) + "end\n", &Node, -1);
    }

    TLiveText Out;

private:
    const TSkipped& FSkipped;
    int FStoredBase;
    const std::set<String>& FUnknownNames;
    int FUnplaced = 0;
};

// Runs over all nodes before any text is written, because a property may refer to an object that
// comes later in the text. Names are lowered since identifiers are compared without regard to
// case.
void CollectUnknownNames(const TFormTextNode& Node, bool InPlaceholder, std::set<String>& Names)
{
    bool live = IsLive(Node, InPlaceholder);
    if (!live && !Node.Name.empty())
        Names.insert(LowerCase(Node.Name));
    for (const auto& c : Node.Children)
        CollectUnknownNames(*c, !live || InPlaceholder, Names);
}

} // namespace

// Drops a component's origin when the component goes away, so that FOrigins holds no pointer to a
// deleted one. AdoptOrigins subscribes it to each component it records.
class TFormDocument::TOriginWatch : public TComponent
{
public:
    explicit TOriginWatch(TFormDocument* ADocument) : TComponent(nullptr), FDocument(ADocument) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            FDocument->ForgetOrigin(AComponent);
    }

private:
    TFormDocument* FDocument;
};

TFormDocument::TFormDocument() : FWatch(std::make_unique<TOriginWatch>(this))
{
    // Comes after FWatch has been made, since loading subscribes the new components to it.
    New();
}

TFormDocument::~TFormDocument()
{
    // The watch still hears of each component deleted with the form; by then the map is empty and
    // the erase does nothing. FRoot is cleared before the delete, so the document no longer hands
    // out a form that is being destroyed.
    FOrigins.clear();
    if (FRoot) {
        TForm* root = std::exchange(FRoot, nullptr);
        delete root;
    }
}

// Makes a form from Nodes without changing the document. With AsRoot, Nodes[0] becomes the form
// itself; otherwise the nodes become children of a scratch form. A property the reader refuses is
// withheld and the read starts again; other errors are raised with the line of the source text.
TFormDocument::TBuildResult TFormDocument::Build(std::vector<std::unique_ptr<TFormTextNode>> Nodes,
                                                 bool AsRoot, bool Designing) const
{
    std::set<String> unknown;
    for (const auto& n : Nodes) {
        if (AsRoot) // the form itself is always made, as a TForm
            for (const auto& c : n->Children)
                CollectUnknownNames(*c, false, unknown);
        else
            CollectUnknownNames(*n, false, unknown);
    }
    TLiveTextBuilder::TSkipped skipped;
    // Placeholder numbers go on from those the document already has; a full load replaces FStored
    // and starts at 0.
    int base = AsRoot ? 0 : int(FStored.size());
    // Each retry keeps one more property as written, so there are at most as many as properties.
    std::function<size_t(const TFormTextNode&)> countProps = [&](const TFormTextNode& n) {
        size_t count = n.Props.size();
        for (const auto& c : n.Children)
            count += countProps(*c);
        return count;
    };
    size_t propCount = 0;
    for (const auto& n : Nodes)
        propCount += countProps(*n);
    std::vector<String> warnings;
    for (size_t attempt = 0;; ++attempt) {
        // Each attempt needs a new text and a new form, because a failed read can leave the form
        // half filled. With three bad properties, each found in turn, there are four reads.
        TLiveTextBuilder builder(skipped, base, unknown);
        if (AsRoot) {
            builder.Live(*Nodes[0], 0, true);
        } else {
            // Without an owning node, an error on this line or on the closing one is never
            // retried.
            builder.Out.Add("object PasteScratch: TForm\n", nullptr, -1);
            for (const auto& n : Nodes)
                builder.Child(*n, 1, false);
            builder.Out.Add("end\n", nullptr, -1);
        }
        TLiveText& live = builder.Out;
        auto form = std::make_unique<TForm>(nullptr);
        form->SetDesigning(Designing);
        try {
            ReadComponentFromText(live.Text, form.get());
        } catch (const Exception& e) {
            String rest;
            int line = MessageLine(e.Message(), rest);
            TLiveText::TLineOwner owner;
            if (line > 0 && size_t(line) <= live.Lines.size())
                owner = live.Lines[size_t(line) - 1];
            // Only a property line can be withheld; an error on a header or an end is final. A
            // property that was already skipped must not be tried again, or the loop would repeat
            // the same read.
            bool retry = owner.Node && owner.Prop >= 0 && attempt < propCount &&
                         !skipped.count({owner.Node, owner.Prop});
            if (!retry) {
                // The reader's number refers to the generated text, which has other lines than the
                // file. It is replaced by the line of the property or object in the source, and
                // stands only when no node owns the line.
                int fileLine = owner.Node ? (owner.Prop >= 0 ? owner.Node->Props[size_t(owner.Prop)].Line
                                                             : owner.Node->Line)
                                          : line;
                throw EReadError(fileLine > 0 ? Format("Line %d: ", fileLine) + rest : rest);
            }
            skipped.insert({owner.Node, owner.Prop});
            const TFormTextProperty& p = owner.Node->Props[size_t(owner.Prop)];
            warnings.push_back(Format("Line %d: ", p.Line) +
                               (owner.Node->Name.empty() ? "" : owner.Node->Name + ".") + p.Name +
                               " is kept as written: " + rest);
            continue;
        }
        TBuildResult result;
        for (const TFormTextNode* n : live.Live) {
            // The root is matched by its node and the others by name. An unnamed live object
            // therefore gets no origin and is later saved in the writer's wording.
            TComponent* c = (AsRoot && n == Nodes[0].get()) ? form.get()
                            : n->Name.empty()               ? nullptr
                                                            : form->FindComponent(n->Name);
            if (!c)
                continue;
            auto kept = live.Kept.find(n);
            result.Origins.push_back(
                {c, TOrigin{n, kept == live.Kept.end() ? std::vector<int>{} : kept->second}});
        }
        for (const auto& [node, event, handler] : live.Events) {
            TComponent* c = (AsRoot && node == Nodes[0].get()) ? form.get() : form->FindComponent(node->Name);
            if (c) {
                // The handler is kept as a name only; no method is bound to the event.
                c->EventNames().Set(event, handler);
                result.Events.push_back((c == form.get() ? c->GetName() : node->Name) + "." + event + " = " +
                                        handler);
            }
        }
        result.Stored = std::move(live.Stored);
        result.Warnings = std::move(warnings);
        result.Form = std::move(form);
        // Moving the owning pointers leaves the nodes where they are, so the node pointers in
        // Origins and Stored stay valid.
        result.Nodes = std::move(Nodes);
        return result;
    }
}

// Makes the document the owner of a finished build. Stored must land exactly at the index Build
// started from, so nothing may be added to FStored between the two calls.
void TFormDocument::AdoptOrigins(TBuildResult& Result)
{
    for (auto& [component, origin] : Result.Origins) {
        component->FreeNotification(FWatch.get());
        FOrigins[component] = std::move(origin);
    }
    for (auto& n : Result.Nodes)
        FTrees.push_back(std::move(n));
    FStored.insert(FStored.end(), Result.Stored.begin(), Result.Stored.end());
}

// FRoot already holds the new form when the callback runs, and the old one is deleted only
// afterwards, so the listener can still let go of pointers into it. On the first call the old form
// is nullptr and no callback is set yet.
void TFormDocument::ReplaceRoot(TForm* NewRoot)
{
    TForm* old = FRoot;
    FRoot = NewRoot;
    if (OnRootReplaced)
        OnRootReplaced(NewRoot, old);
    delete old;
}

// Goes through the text loader, so a new form has an origin node like one from a file and its
// lines are saved as they stand here.
void TFormDocument::New()
{
    // New forms open right of the object inspector.
    LoadFromText(
        "object Form1: TForm1\n  Left = 290\n  Top = 130\n  Caption = 'Form1'\n  ClientHeight = 300\n"
        "  ClientWidth = 400\nend\n");
}

// Parsing and building raise before any member changes, so a damaged text leaves the current form
// in place.
void TFormDocument::LoadFromText(const String& Text)
{
    auto root = ParseFormTextRoot(Text);
    std::vector<std::unique_ptr<TFormTextNode>> nodes;
    nodes.push_back(std::move(root));
    TBuildResult result = Build(std::move(nodes), true);
    // Nothing has changed so far; from here on nothing fails.
    for (auto& [component, origin] : FOrigins)
        const_cast<TComponent*>(component)->RemoveFreeNotification(FWatch.get());
    FOrigins.clear();
    // The old form's placeholders point into the old nodes until the old form is gone.
    std::vector<std::unique_ptr<TFormTextNode>> oldTrees = std::move(FTrees);
    FTrees.clear();
    // The build numbered its placeholders from 0, so the list must be empty before they are
    // adopted.
    FStored.clear();
    // Origins and warnings are in place before the root is replaced, so a listener that saves the
    // form from the callback gets the file's wording.
    AdoptOrigins(result);
    FWarnings = std::move(result.Warnings);
    ReplaceRoot(result.Form.release());
}

void TFormDocument::LoadFromFile(const String& FileName)
{
    String text;
    if (!ZQReadWholeFile(FileName, text))
        throw EZQException("Cannot open " + FileName + ": the file does not exist");
    // Adds the file name to the message, which otherwise tells only the line. The form already
    // open stays as it was.
    try {
        LoadFromText(text);
    } catch (const Exception& e) {
        throw EZQException(FileName + ": " + e.Message());
    }
}

void TFormDocument::SaveToFile(const String& FileName)
{
    // The whole text is made before the write begins, so an error while making it leaves the file
    // alone.
    ZQWriteFileAtomically(FileName, SaveToText());
}

// Goes through the saved text, so unsaved edits show and the running form shares no component with
// the designed one. The caller owns the form. Unbound is emptied first and then gets one line for
// each event, starting for example with "Button1.OnClick = Button1Click".
std::unique_ptr<TForm> TFormDocument::MakeRunningForm(std::vector<String>& Unbound) const
{
    std::vector<std::unique_ptr<TFormTextNode>> nodes;
    nodes.push_back(ParseFormTextRoot(SaveToText()));
    TBuildResult result = Build(std::move(nodes), true, false);
    Unbound.clear();
    for (const String& e : result.Events)
        Unbound.push_back(e + ": the designer has no such handler; the event stays unbound");
    return std::move(result.Form);
}

// Answers nullptr for no placeholder and for an index outside FStored.
const TFormTextNode* TFormDocument::StoredNode(const TDesignPlaceholder* Placeholder) const
{
    int i = Placeholder ? Placeholder->GetNodeIndex() : -1;
    return i >= 0 && size_t(i) < FStored.size() ? FStored[size_t(i)] : nullptr;
}

// The watch calls this for any removal it hears of; a component without an origin is no error.
void TFormDocument::ForgetOrigin(TComponent* Component)
{
    FOrigins.erase(Component);
}

// ---- Writing --------------------------------------------------------------------------------

namespace {

// Whether a property that the writer left out (it holds its default) has the value the file
// gives it, so that the file's line can stay.
bool StillHolds(TObject* Instance, const TFormTextProperty& P)
{
    // Nested names are not looked into, so such a line goes when the writer leaves it out.
    if (P.Name.find('.') != String::npos)
        return false;
    const TPropInfo* info = Instance->ClassType()->FindProp(P.Name);
    if (!info || !info->Get)
        return false;
    TPropValue v = info->Get(Instance);
    switch (info->Kind) {
    case tkInteger:
    case tkInt64: {
        auto* current = std::get_if<int64_t>(&v);
        int64_t stored = 0;
        // The file may give a number or one of the property's named constants; either is turned
        // into a number before the comparison.
        bool known =
            TryStrToInt64(P.Value, stored) || (info->Idents && info->Idents->IdentToInt(P.Value, stored));
        return current && known && stored == *current;
    }
    case tkBoolean: {
        auto* current = std::get_if<bool>(&v);
        return current && SameText(P.Value, *current ? "True" : "False");
    }
    case tkEnumeration: {
        auto* current = std::get_if<int64_t>(&v);
        // The range is checked before the value is used as an index into the names.
        return current && *current >= 0 && size_t(*current) < info->Names.size() &&
               SameText(info->Names[size_t(*current)], P.Value);
    }
    case tkString: {
        auto* current = std::get_if<String>(&v);
        return current && current->empty() && P.Value == "''";
    }
    // For the other kinds the answer is no, and EmitNode then drops the line.
    default: return false;
    }
}

} // namespace

// Placeholders find their node by number, other components through the map. A component made in
// the designer has none.
const TFormTextNode* TFormDocument::OriginOf(const TComponent* Component) const
{
    if (!Component)
        return nullptr;
    if (auto* ph = dynamic_cast<const TDesignPlaceholder*>(Component))
        return StoredNode(ph);
    auto it = FOrigins.find(Component);
    return it == FOrigins.end() ? nullptr : it->second.Node;
}

// Writes the children of one object: pairs each written child with its component, puts them in the
// file's order and hands each to EmitNode one level deeper.
String TFormDocument::EmitChildren(const TFormTextNode& Written, TComponent* Component,
                                   const TFormTextNode* Origin, int Depth) const
{
    // The writer wrote the children GetChildren hands out, in its order: the n-th written
    // object is the n-th child, named or not.
    std::vector<TComponent*> kids;
    Component->GetChildren([&](TComponent* c) { kids.push_back(c); }, FRoot);
    std::map<const TFormTextNode*, TComponent*> live;
    for (size_t i = 0; i < Written.Children.size(); ++i) {
        const TFormTextNode& w = *Written.Children[i];
        // Positions count only when both lists are equally long. Otherwise names decide, and an
        // unnamed child gets nullptr, which makes EmitNode take the writer's text for it.
        TComponent* c = kids.size() == Written.Children.size() ? kids[i]
                        : w.Name.empty()                       ? nullptr
                                                               : FRoot->FindComponent(w.Name);
        live[&w] = c;
    }
    // The file's order first (a renamed or moved object keeps its place), then new ones in the
    // writer's order.
    std::vector<std::pair<size_t, const TFormTextNode*>> order;
    for (const auto& w : Written.Children) {
        // The largest value puts a child without a place in this parent's node at the end. If the
        // file has A, B, C and the writer gives C, D, A, B, the keys are 2, largest, 0, 1 and the
        // result is A, B, C, D.
        size_t at = SIZE_MAX;
        if (const TFormTextNode* o = OriginOf(live[w.get()]); o && Origin)
            for (size_t i = 0; i < Origin->Children.size(); ++i)
                if (Origin->Children[i].get() == o) {
                    at = i;
                    break;
                }
        order.emplace_back(at, w.get());
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    String out;
    for (const auto& [at, w] : order)
        out += EmitNode(*w, live[w], Depth + 1);
    return out;
}

// Gives the text of one object with its children. Without a component it is the writer's text; a
// placeholder gives back its stored lines with only name and bounds brought up to date; a live
// component merges the writer's values into its node's lines.
String TFormDocument::EmitNode(const TFormTextNode& Written, TComponent* Component, int Depth) const
{
    if (!Component)
        return Written.Text();
    if (auto* ph = dynamic_cast<TDesignPlaceholder*>(Component); ph && StoredNode(ph)) {
        const TFormTextNode& node = *StoredNode(ph);
        String out = node.HeaderRaw;
        if (!SameText(node.Name, ph->GetName())) { // renamed: the stored class stays
            // Whatever blanks and line ends stood before the header are kept, so the renamed
            // object stays at its indentation.
            size_t lead = out.find_first_not_of(" \t\r\n");
            out = out.substr(0, lead == String::npos ? 0 : lead) + node.Kind + " " +
                  (ph->GetName().empty() ? node.ClassName : ph->GetName() + ": " + node.ClassName) + "\n";
        }
        int now[4] = {ph->GetLeft(), ph->GetTop(), ph->GetWidth(), ph->GetHeight()};
        for (const TFormTextProperty& p : node.Props) {
            String raw = p.Raw;
            for (int b = 0; b < 4; ++b) {
                int stored = 0;
                // Only bounds that the file spells out are updated. A menu item that was merely
                // shown in a row gets no Left or Top written.
                if (SameText(p.Name, BoundsProps[b]) && TryStrToInt(p.Value, stored) && stored != now[b]) {
                    // The last match is the value, even if the same characters occur earlier in
                    // the line: "Left = 16" moved to 24 becomes "Left = 24".
                    size_t at = raw.rfind(p.Value);
                    raw.replace(at, p.Value.size(), IntToStr(now[b]));
                }
            }
            out += raw;
        }
        out += EmitChildren(Written, Component, &node, Depth);
        return out + node.EndRaw;
    }

    auto origin = FOrigins.find(Component);
    const TFormTextNode* node = origin == FOrigins.end() ? nullptr : origin->second.Node;
    bool sameName = node && (Depth == 0 || SameText(node->Name, Component->GetName()));
    String out = sameName ? node->HeaderRaw : Written.HeaderRaw;

    // What the writer wrote, and the current event handler names, in the class's order.
    std::vector<const TPropInfo*> all = Component->ClassType()->AllProps();
    // Gives a property's position in the class; Font.Size counts as Font, and an unknown name
    // sorts behind all known ones.
    auto orderOf = [&](const String& Name) {
        String base = Name.substr(0, Name.find('.'));
        for (size_t i = 0; i < all.size(); ++i)
            if (SameText(all[i]->Name, base))
                return int(i);
        return int(all.size());
    };
    struct TLine
    {
        int Order;
        String Name, Value, Raw;
        // Set once a line of the file has taken this one; what stays unset is new and is appended
        // at the end.
        bool Used = false;
    };
    std::vector<TLine> lines;
    for (const TFormTextProperty& p : Written.Props)
        lines.push_back({orderOf(p.Name), p.Name, p.Value, p.Raw});
    // Handlers exist only as names in EventNames, so their lines are made here. An empty name
    // means that the event is unbound.
    for (const auto& [event, method] : Component->EventNames().Bound)
        if (!method.empty())
            lines.push_back(
                {orderOf(event), event, method, Indent(Depth + 1) + event + " = " + method + "\n"});
    // The stable sort leaves lines of one property, such as Font.Name and Font.Size, in the
    // writer's order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TLine& a, const TLine& b) { return a.Order < b.Order; });

    // The file's own lines first, in the file's order: unchanged values as they were written,
    // changed ones in the file's indentation, properties kept as written as they were.
    if (node) {
        const std::vector<int>& kept = origin->second.KeptProps;
        for (size_t i = 0; i < node->Props.size(); ++i) {
            const TFormTextProperty& p = node->Props[i];
            bool isKept = std::find(kept.begin(), kept.end(), int(i)) != kept.end();
            auto line = std::find_if(lines.begin(), lines.end(),
                                     [&](const TLine& l) { return !l.Used && SameText(l.Name, p.Name); });
            // The reader never saw this line, so the component cannot tell its value; the raw line
            // is all there is of it.
            if (isKept && line == lines.end()) {
                out += p.Raw;
                continue;
            }
            // A kept property that the user has set since takes the new value.
            if (line == lines.end()) {
                // The writer leaves out what holds its default; a file that spelled it out keeps it.
                if (StillHolds(Component, p))
                    out += p.Raw;
                // A line that no longer holds is dropped. With "Tag = 5" in the file and Tag set
                // back to 0, the writer leaves Tag out, 5 differs from 0 and the line goes; "Tag =
                // 0" would have stayed.
                continue;
            }
            line->Used = true;
            if (line->Value == p.Value) {
                out += p.Raw;
            } else {
                size_t nameAt = p.Raw.find_first_not_of(" \t\r\n");
                // Only the blanks before the name are taken from the file; name and value are the
                // writer's.
                out += p.Raw.substr(0, nameAt == String::npos ? 0 : nameAt) + line->Name + " = " +
                       line->Value + "\n";
            }
        }
    }
    // Properties the file did not have follow its own lines, in the class's order.
    for (TLine& l : lines)
        if (!l.Used)
            out += l.Raw;

    out += EmitChildren(Written, Component, node, Depth);
    return out + (sameName ? node->EndRaw : Written.EndRaw);
}

// The writer's text only tells what the form holds now. It is parsed so that EmitNode can walk it
// beside the components and put it into the file's wording.
String TFormDocument::SaveToText() const
{
    auto written = ParseFormTextRoot(WriteComponentToText(FRoot));
    return EmitNode(*written, FRoot, 0);
}

// ---- Clipboard ------------------------------------------------------------------------------

namespace {

// Searches depth first for an object by name, passing over the starting node itself. FoundDepth is
// set only when something is found.
const TFormTextNode* FindWritten(const TFormTextNode& Node, const String& Name, int Depth, int& FoundDepth)
{
    if (Depth > 0 && SameText(Node.Name, Name)) {
        FoundDepth = Depth;
        return &Node;
    }
    for (const auto& c : Node.Children)
        if (const TFormTextNode* f = FindWritten(*c, Name, Depth + 1, FoundDepth))
            return f;
    return nullptr;
}

// Text moved to the left by the indentation of its first line, so that copied objects start at
// the margin. Only blanks outside values go: a line starts with nothing else.
String Dedented(const String& Text)
{
    size_t indent = Text.find_first_not_of(' ');
    if (indent == 0 || indent == String::npos)
        return Text;
    String out;
    size_t pos = 0;
    while (pos < Text.size()) {
        size_t end = Text.find('\n', pos);
        end = end == String::npos ? Text.size() : end + 1;
        size_t skip = 0;
        // Takes at most the first line's indentation from each line. With 4 blanks on the first
        // line, a line with 6 keeps 2 and a line with 1 loses just that one.
        while (skip < indent && pos + skip < end && Text[pos + skip] == ' ')
            ++skip;
        out.append(Text, pos + skip, end - pos - skip);
        pos = end;
    }
    return out;
}

// Text with Delta blanks more (or fewer) at the start of each of its lines.
String Shifted(const String& Text, int Delta)
{
    String out;
    size_t pos = 0;
    while (pos < Text.size()) {
        size_t end = Text.find('\n', pos);
        end = end == String::npos ? Text.size() : end + 1;
        size_t skip = 0;
        // Moving left stops at the first character that is no blank, so text is never cut. Moving
        // right leaves empty lines empty.
        if (Delta < 0)
            while (skip < size_t(-Delta) && pos + skip < end && Text[pos + skip] == ' ')
                ++skip;
        else if (end - pos > 1)
            out.append(size_t(Delta), ' ');
        out.append(Text, pos + skip, end - pos - skip);
        pos = end;
    }
    return out;
}

// Changes the raw lines only, all through the tree, so that pasted objects are later saved at
// their new depth.
void ShiftIndent(TFormTextNode& Node, int Delta)
{
    Node.HeaderRaw = Shifted(Node.HeaderRaw, Delta);
    for (TFormTextProperty& p : Node.Props)
        p.Raw = Shifted(p.Raw, Delta);
    for (auto& c : Node.Children)
        ShiftIndent(*c, Delta);
    Node.EndRaw = Shifted(Node.EndRaw, Delta);
}

// CopyText uses this to leave out a button whose panel is copied too, since the panel's text
// already contains it.
bool HasAncestorIn(TComponent* C, const std::vector<TComponent*>& List)
{
    for (TComponent* p = C->GetParentComponent(); p; p = p->GetParentComponent())
        if (std::find(List.begin(), List.end(), p) != List.end())
            return true;
    return false;
}

} // namespace

String TFormDocument::CopyText(const std::vector<TComponent*>& Components) const
{
    auto written = ParseFormTextRoot(WriteComponentToText(FRoot));
    String out;
    for (TComponent* c : Components) {
        if (!c || c == FRoot || HasAncestorIn(c, Components))
            continue;
        int depth = 0;
        // EmitNode gets the real depth, so lines it makes itself match the indentation of the
        // others before all of them are moved to the margin.
        if (const TFormTextNode* n = FindWritten(*written, c->GetName(), 0, depth))
            out += Dedented(EmitNode(*n, c, depth));
    }
    return out;
}

// Adds the objects in Text to the form and answers the top ones. Parsing, renaming and building
// work on separate nodes and a scratch form, so an error there leaves the form unchanged. Parent
// may be nullptr for the form itself.
std::vector<TComponent*> TFormDocument::PasteText(const String& Text, TWinControl* Parent)
{
    auto nodes = ParseFormText(Text);
    // Names the form has, or that an earlier object of the paste took, are replaced.
    std::set<String> taken;
    for (int i = 0; i < FRoot->GetComponentCount(); ++i)
        taken.insert(LowerCase(FRoot->GetComponent(i)->GetName()));
    taken.insert(LowerCase(FRoot->GetName()));
    std::function<void(TFormTextNode&)> rename = [&](TFormTextNode& n) {
        if (!n.Name.empty() && taken.count(LowerCase(n.Name))) {
            // A new name is the class without its T and the first free number: if button1 and
            // button2 are taken, a TButton named Button1 becomes Button3.
            String base = n.ClassName.size() > 1 && (n.ClassName[0] == 'T' || n.ClassName[0] == 't')
                              ? n.ClassName.substr(1)
                              : n.ClassName;
            int k = 1;
            while (taken.count(LowerCase(base + IntToStr(k))))
                ++k;
            n.Name = base + IntToStr(k);
            size_t lead = n.HeaderRaw.find_first_not_of(" \t\r\n");
            String indent = n.HeaderRaw.substr(0, lead == String::npos ? 0 : lead);
            n.HeaderRaw = indent + n.Kind + " " + n.Name + ": " + n.ClassName + "\n";
        }
        // Lets later objects of the same paste avoid this name as well.
        if (!n.Name.empty())
            taken.insert(LowerCase(n.Name));
        for (auto& c : n.Children)
            rename(*c);
    };
    // The objects' lines take the indentation of the place they go to.
    int depth = 1;
    // On the form itself the depth is 1, two blanks; in a panel on the form it is 2, four blanks.
    for (TWinControl* p = Parent; p && p != FRoot; p = p->GetParent())
        ++depth;
    for (auto& n : nodes) {
        rename(*n);
        size_t lead = n->HeaderRaw.find_first_not_of("\r\n");
        size_t indent = n->HeaderRaw.find_first_not_of(' ', lead == String::npos ? 0 : lead);
        // The shift is the wanted indentation less the present one: text at the margin that goes
        // into a panel on the form moves by 4 - 0 = 4.
        ShiftIndent(*n, depth * 2 - int(indent - (lead == String::npos ? 0 : lead)));
    }
    std::vector<String> topNames;
    // Taken after the renaming and before Build takes the nodes over, because the components are
    // looked up by these names.
    for (auto& n : nodes)
        topNames.push_back(n->Name);

    TBuildResult result = Build(std::move(nodes), false);
    // Moving the components over cannot fail: their names are free on the form.
    std::vector<TComponent*> moved;
    TForm* scratch = result.Form.get();
    while (scratch->GetComponentCount() > 0) {
        // Removing a component shortens the list, so index 0 is always the next one. The scratch
        // form is destroyed with the result on return, and it must not own the components by then.
        TComponent* c = scratch->GetComponent(0);
        scratch->RemoveComponent(c);
        FRoot->InsertComponent(c);
        moved.push_back(c);
    }
    TWinControl* parent = Parent ? Parent : FRoot;
    std::vector<TComponent*> top;
    for (const String& name : topNames) {
        TComponent* c = name.empty() ? nullptr : FRoot->FindComponent(name);
        if (!c)
            continue;
        // Only top controls get a new parent; those inside them keep the one they were read into.
        // A component that is no control just changes owner.
        if (auto* control = dynamic_cast<TControl*>(c))
            control->SetParent(parent);
        top.push_back(c);
    }
    AdoptOrigins(result);
    return top;
}

// The text Build makes names TDesignPlaceholder, so the class has to be registered before the
// reader meets a placeholder. Its stored class and node number share one property editor.
void RegisterDesignerClasses()
{
    RegisterClass(TDesignPlaceholder::StaticClass());
    TClass placeholder = TDesignPlaceholder::StaticClass();
    RegisterPropertyEditor(PropertyTypeOf(tkString), placeholder, "StoredClass",
                           PropertyEditorClass<TPlaceholderInfoProperty>());
    RegisterPropertyEditor(PropertyTypeOf(tkInteger), placeholder, "NodeIndex",
                           PropertyEditorClass<TPlaceholderInfoProperty>());
}
