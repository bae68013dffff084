/*
 * Lets a tree view create nodes of a chosen class, search and visit them, and react to keys,
 * clicks and dropped files. CreateNode builds each node from FNodeClass, which SetNodeClass checks
 * beforehand, so a new class affects only nodes made later. The Find methods share one test,
 * Matches, and return null when nothing fits. Dispatch takes the drop and button messages first;
 * the button handlers set the selection and then hand the message on to the base, provided the
 * view still exists.
 */
#include "cmmctrls/ZQCustomTreeView.h"

#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQCustomTreeView, TCustomTreeView, ZQ_NO_PROPERTIES)

TZQCustomTreeView::TZQCustomTreeView(TComponent* AOwner)
    : TZQTreeViewBase(AOwner), FNodeClass(TZQTreeNode::StaticClass())
{
    FFrame = ZQCreateFrame(TZQ3DSunkenFrameProperties::StaticClass(), this);
    // The selected node stays marked when the focus moves to another control.
    SetHideSelection(false);
}

TZQCustomTreeView::~TZQCustomTreeView()
{
    // The view owns its frame; FWindowState is null unless a record is waiting, and deleting null
    // does nothing.
    delete FFrame;
    delete FWindowState;
}

void TZQCustomTreeView::SetNodeClass(TClass Value)
{
    // The null test must come first, since the other two use Value; on failure FNodeClass keeps
    // its old class.
    if (!Value || !Value->InheritsFrom(TZQTreeNode::StaticClass()) || !ZQIsTreeNodeClass(Value))
        throw EInvalidCast("Invalid class typecast: " + (Value ? Value->Name : String("nil")) +
                           " is no TZQTreeNode class");
    FNodeClass = Value;
}

bool TZQCustomTreeView::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQLoadStoreData::IID) {
        *Obj = static_cast<IZQLoadStoreData*>(this);
        return true;
    }
    return TZQTreeViewBase::GetInterface(IID, Obj);
}

void TZQCustomTreeView::CreateParams(TCreateParams& Params)
{
    // The base fills in the styles, so the border bits can only be cleared after it.
    TZQTreeViewBase::CreateParams(Params);
    // The frame takes the border's place.
    Params.Style &= ~WS_BORDER;
    Params.ExStyle &= ~WS_EX_CLIENTEDGE;
}

TTreeNode* TZQCustomTreeView::CreateNode()
{
    return ZQCreateTreeNode(FNodeClass, GetItems());
}

void TZQCustomTreeView::Change(TTreeNode* Node)
{
    TZQTreeViewBase::Change(Node);
}

void TZQCustomTreeView::KeyPress(Char& Key)
{
    TZQTreeViewBase::KeyPress(Key);
    // Character 3 is Ctrl+C. While a node's text is being edited the key is left alone, so that
    // copying there does not take the whole node text.
    if (Key != 3 || IsEditing())
        return;
    if (TTreeNode* node = GetSelected()) {
        ZQSetClipboardText(node->GetText());
        // Zero marks the key as handled; without a selected node it stays 3.
        Key = 0;
    }
}

void TZQCustomTreeView::DroppedFilesAction(const TStrings* Files)
{
    if (Files && Files->GetCount() > 0)
        GetItems()->LoadFromFile(Files->Get(0));
}

// ---- Searching and visiting ------------------------------------------------------------------

namespace {
bool Matches(TTreeNode* Node, TClass NodeClass, const String& Text)
{
    // Descendants of NodeClass match too, and an empty Text accepts every node of the class.
    return Node->InheritsFrom(NodeClass) && (Text.empty() || CompareTextUnicode(Node->GetText(), Text) == 0);
}
} // namespace

TTreeNode* TZQCustomTreeView::GetLastNode()
{
    int n = GetItems()->GetCount();
    return n > 0 ? GetItems()->GetItem(n - 1) : nullptr;
}

TTreeNode* TZQCustomTreeView::FindSiblingNode(TTreeNode* Node, TClass NodeClass, const String& Text)
{
    // The search begins with Node itself and only goes forward; earlier siblings are not seen.
    for (; Node; Node = Node->getNextSibling())
        if (Matches(Node, NodeClass, Text))
            return Node;
    return nullptr;
}

TTreeNode* TZQCustomTreeView::FindParentNode(TTreeNode* Node, TClass NodeClass, const String& Text)
{
    // Node itself is tested before its parents.
    for (; Node; Node = Node->GetParent())
        if (Matches(Node, NodeClass, Text))
            return Node;
    return nullptr;
}

TTreeNode* TZQCustomTreeView::FindSubNode(TTreeNode* Node, TClass NodeClass, const String& Text,
                                          bool Recursive)
{
    if (!Node)
        return nullptr;
    if (!Recursive) {
        for (TTreeNode* c = Node->getFirstChild(); c; c = c->getNextSibling())
            if (Matches(c, NodeClass, Text))
                return c;
        return nullptr;
    }
    // Depth first: each child before its descendants, those before the child's next sibling.
    for (TTreeNode* c = Node->getFirstChild(); c;) {
        if (Matches(c, NodeClass, Text))
            return c;
        if (TTreeNode* first = c->getFirstChild()) {
            c = first;
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a next sibling. With children
        // A (holding A1) and B, the order is A, A1, B; from B the climb reaches Node and ends, so
        // Node's own siblings are never searched.
        while (c && c != Node && !c->getNextSibling())
            c = c->GetParent();
        c = c && c != Node ? c->getNextSibling() : nullptr;
    }
    return nullptr;
}

void TZQCustomTreeView::VisitSubNodes(TTreeNode* Node, const TZQTreeNodeOperationproc& Proc,
                                      const TObject* Parameter, bool Recursive)
{
    if (!Proc || !Node)
        return;
    // Each descendant after its own descendants; a node's next sibling is taken after its call.
    std::vector<TTreeNode*> open;
    // The stack open holds the ancestors whose calls are still due. For children A (holding A1)
    // and B, Proc gets A1, A, B; without Recursive it gets A and B, and the stack stays empty.
    TTreeNode* c = Node->getFirstChild();
    while (true) {
        if (c) {
            if (Recursive && c->getFirstChild()) {
                open.push_back(c);
                c = c->getFirstChild();
                continue;
            }
            Proc(c, Parameter);
            // Proc must leave its node alive, because the walk continues from it.
            c = c->getNextSibling();
            continue;
        }
        if (open.empty())
            break;
        TTreeNode* done = open.back();
        open.pop_back();
        Proc(done, Parameter);
        c = done->getNextSibling();
    }
}

// ---- Messages --------------------------------------------------------------------------------

void TZQCustomTreeView::WMLButtonDown(TWMMouse Message)
{
    TFreedWatch alive(this); // OnChanging and OnChange may free the view
    // Selecting before the base sees the click means its handling already finds the new selection.
    SetSelected(GetNodeAt(Message.XPos(), Message.YPos()));
    if (!alive.Freed())
        TZQTreeViewBase::Dispatch(Message);
}

void TZQCustomTreeView::WMRButtonDown(TWMMouse Message)
{
    TFreedWatch alive(this);
    if (GetRightClickSelect())
        SetSelected(GetNodeAt(Message.XPos(), Message.YPos()));
    if (!alive.Freed())
        TZQTreeViewBase::Dispatch(Message);
}

void TZQCustomTreeView::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_DROPFILES: WMDropFiles(Message); break;
    case WM_LBUTTONDOWN: WMLButtonDown(TWMMouse{Message}); break;
    case WM_RBUTTONDOWN: WMRButtonDown(TWMMouse{Message}); break;
    default: TZQTreeViewBase::Dispatch(Message);
    }
}
