// The package's tree view keeps its nodes across the re-creation of its window, and its node
// classes through the registry.
#include "platform/vcl/Streaming.h"
#include "treeview_fixture.h"

namespace {
class TreeViewState : public TZQTreeFixture
{
};
} // namespace

TEST_F(TreeViewState, RecreatedWindowKeepsNodesClassesDataStateSelectionAndTopItem)
{
    // Collapsed root A with B, C; expanded root D with E, selected; a view two rows high
    // scrolled to D.
    void* const wide = reinterpret_cast<void*>(intptr_t(0x7EDCBA9876543210LL));
    // The nodes are added in depth-first order, so their absolute indexes are A 0, B 1, C 2, D 3
    // and E 4. The checks after the re-creation fetch them by these numbers and not through the
    // pointers taken here.
    TTreeNode* a = AddNode(nullptr, "A", TTestFolderNode::StaticClass());
    TTreeNode* b = AddNode(a, "B");
    TTreeNode* c = AddNode(a, "C");
    TTreeNode* d = AddNode(nullptr, "D");
    TTreeNode* e = AddNode(d, "E", TTestFolderNode::StaticClass());
    // A different property is set on each node, so a restore that gave one node's values to its
    // neighbour would show.
    a->SetImageIndex(1);
    b->SetSelectedIndex(2);
    c->SetStateIndex(3);
    d->SetOverlayIndex(1);
    e->SetImageIndex(-1);
    // The value has bits set above the low 32, so a restore that passed the data through a 32-bit
    // integer would lose its upper half.
    c->SetData(wide);
    d->SetData(d);
    d->Expand(false);
    Tree->SetSelected(e);
    // A is collapsed, so the rows are A, D and E. With room for only two of them the view can
    // scroll until D is the top row.
    Tree->SetHeight(Tree->Perform(TVM_GETITEMHEIGHT, 0, 0) * 2 + 4);
    Tree->SetTopItem(d);
    // Without this the later check of the top item could pass or fail for reasons that have
    // nothing to do with the restore.
    ASSERT_EQ(Tree->GetTopItem(), d);
    HWND before = Tree->GetHandle();

    Tree->RecreateWnd();
    ASSERT_TRUE(Tree->HandleAllocated());
    EXPECT_NE(Tree->GetHandle(), before);
    // The record that carried the nodes from one window to the next is used up once they are back.
    EXPECT_FALSE(Tree->HasWindowState());

    TTreeNodes* items = Tree->GetItems();
    ASSERT_EQ(items->GetCount(), 5);
    EXPECT_EQ(Shape(), "A(B,C),D(E)");
    const char* classes[] = {"TTestFolderNode", "TZQTreeNode", "TZQTreeNode", "TZQTreeNode",
                             "TTestFolderNode"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items->GetItem(i)->ClassName(), classes[i]) << i;
    EXPECT_EQ(items->GetItem(0)->GetImageIndex(), 1);
    EXPECT_EQ(items->GetItem(1)->GetSelectedIndex(), 2);
    EXPECT_EQ(items->GetItem(2)->GetStateIndex(), 3);
    EXPECT_EQ(items->GetItem(3)->GetOverlayIndex(), 1);
    EXPECT_EQ(items->GetItem(4)->GetImageIndex(), -1);
    EXPECT_EQ(items->GetItem(2)->GetData(), wide); // all 64 bits
    EXPECT_FALSE(items->GetItem(0)->GetExpanded());
    EXPECT_TRUE(items->GetItem(3)->GetExpanded());
    EXPECT_EQ(Tree->GetSelected(), items->GetItem(4));
    EXPECT_EQ(Tree->GetTopItem(), items->GetItem(3));
    // The view's own class is back after the restore, whatever the last node was.
    EXPECT_EQ(Tree->GetNodeClass(), TZQTreeNode::StaticClass());
    EXPECT_EQ(Tree->GetItems()->Add(nullptr, "new")->ClassName(), "TZQTreeNode");
}

TEST_F(TreeViewState, RecreationDoesNotReportTheNodesAsDeleted)
{
    // Counts the reports across both steps: 0 after the re-creation, then 2 when A is deleted, one
    // for A itself and one for its child B.
    int deleted = 0;
    Tree->OnDeletion = [&](TObject*, TTreeNode*) { ++deleted; };
    AddNode(AddNode(nullptr, "A"), "B");
    Tree->RecreateWnd();
    EXPECT_EQ(deleted, 0);
    Tree->GetItems()->GetFirstNode()->Delete();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Tree->GetItems()->GetCount(), 0);
}

TEST_F(TreeViewState, UnregisteredClassStopsTheRestoreAndKeepsWhatWasRead)
{
    // The order matters: A and B come before X, so both have been read when the restore meets the
    // class it can't find. That is why A(B) is what remains.
    TTreeNode* a = AddNode(nullptr, "A");
    AddNode(a, "B");
    AddNode(nullptr, "X", TTestUnregisteredNode::StaticClass());
    try {
        Tree->RecreateWnd();
        FAIL() << "no error";
    } catch (const EZQException& E) {
        EXPECT_EQ(E.Message(), "Unregistered Tree Node Class: TTestUnregisteredNode");
        EXPECT_EQ(E.GetRoutineName(), "CreateWnd");
        EXPECT_EQ(E.GetSeverity(), 3);
        EXPECT_EQ(E.GetSender(), Tree);
    }
    // The record is dropped on the error path too, and below the view's node class is back at its
    // default although the restore ended early.
    EXPECT_FALSE(Tree->HasWindowState());
    EXPECT_EQ(Shape(), "A(B)");
    EXPECT_EQ(Tree->GetNodeClass(), TZQTreeNode::StaticClass());
}

TEST_F(TreeViewState, RegistryWalksUpToTheNodeClassAndRefusesClassesThatMakeNoNode)
{
    const auto& reg = ZQRegisteredTreeNodeClasses();
    // The fixture registered TTestFolderNode, and the walk up from it adds TZQTreeNode. The count
    // below shows that repeated registrations don't list the base class twice.
    ASSERT_GE(reg.size(), 2u);
    EXPECT_EQ(reg[0], TZQTreeNode::StaticClass());
    EXPECT_EQ(std::count(reg.begin(), reg.end(), TZQTreeNode::StaticClass()), 1);
    TClass found = nullptr;
    // The name is in lower case on purpose of the check: the lookup ignores case.
    EXPECT_TRUE(ZQFindTreeNodeClass("ttestfoldernode", found));
    EXPECT_EQ(found, TTestFolderNode::StaticClass());
    // A walk that goes on to the root puts classes there that make no node: they stay unknown.
    ZQRegisterTreeNodeClasses({TStringList::StaticClass()});
    for (const char* name : {"TObject", "TPersistent", "TStringList"}) {
        // Cleared for each name, so that a class found earlier can't be taken for the result of
        // this lookup.
        found = nullptr;
        EXPECT_FALSE(ZQFindTreeNodeClass(name, found)) << name;
        EXPECT_EQ(found, nullptr);
    }
    EXPECT_THROW(Tree->SetNodeClass(TStringList::StaticClass()), EInvalidCast);
}

TEST_F(TreeViewState, NodeAnswersItsViewAndRefusesAnotherKindOfView)
{
    TTreeNode* n = AddNode(nullptr, "A");
    EXPECT_EQ(static_cast<TZQTreeNode*>(n)->ZQTreeView(), Tree);
    // A view of the framework's own kind that is made to create the package's node class. The node
    // then has the right type but the wrong view, and asking it for its view must throw.
    auto* plain = new TTreeView(Form);
    plain->SetParent(Form);
    plain->OnCreateNodeClass = [](TCustomTreeView*, TClass& C) { C = TZQTreeNode::StaticClass(); };
    auto* foreign = dynamic_cast<TZQTreeNode*>(plain->GetItems()->Add(nullptr, "x"));
    ASSERT_NE(foreign, nullptr);
    EXPECT_THROW(foreign->ZQTreeView(), EInvalidCast);
}

TEST_F(TreeViewState, ReferencedNodeIsReportedWhenFreedWithoutEndingTheProgram)
{
    String reported;
    // The report arrives through the application's handler, so the Delete below returns normally
    // and the test can go on.
    Application->OnException = [&](TObject*, Exception& E) { reported = E.Message(); };
    auto* n = static_cast<TZQTreeNode*>(AddNode(nullptr, "held"));
    IInterface* intf = nullptr;
    // The reference taken here is not released before the Delete, which is what makes the node
    // count as still held.
    ASSERT_EQ(n->QueryInterface(IID_IInterface, reinterpret_cast<void**>(&intf)), S_OK);
    EXPECT_EQ(n->GetRefCount(), 1);
    n->Delete();
    EXPECT_NE(reported.find("TZQTreeNode"), String::npos) << reported;
    EXPECT_NE(reported.find("1 interface reference"), String::npos) << reported;
    EXPECT_EQ(Tree->GetItems()->GetCount(), 0);
}

TEST_F(TreeViewState, NodesKeptWithoutAWindowAreWrittenToFormFiles)
{
    AddNode(AddNode(nullptr, "A"), "B");
    // The comparisons below cut the text at "object Tree", so the view needs this name before the
    // first write.
    Tree->SetName("Tree");
    String shown = WriteComponentToText(Form);
    ASSERT_NE(shown.find("Items.NodeData"), String::npos);
    // Read into a form that has no window yet, the nodes wait for one and are written all the same.
    auto* copy = new TForm(Application);
    ReadComponentFromText(shown, copy);
    String unshown = WriteComponentToText(copy);
    // Only the part from the tree on is compared; the form's own properties stand before it and
    // are left out.
    EXPECT_EQ(unshown.substr(unshown.find("object Tree")), shown.substr(shown.find("object Tree")));
    // So are the nodes a window-state record keeps.
    Tree->HandleNeeded();
    // Destroying the form's window takes the tree's window with it. HandleNeeded comes first so
    // that there is a window to lose and a state record to make.
    Form->DestroyHandle();
    ASSERT_TRUE(Tree->HasWindowState());
    String recorded = WriteComponentToText(Form);
    EXPECT_EQ(recorded.substr(recorded.find("object Tree")), shown.substr(shown.find("object Tree")));
}
