// The package's tree view in a value storage: the key layout, what a store replaces and what it
// keeps, the order and the names a load accepts, and the errors of both.
#include <algorithm>

#include "treeview_fixture.h"

namespace {
// Gives each test an empty memory storage whose open key is Forms\Main\Tree. The relative key
// names in the tests start from there, and stores and loads must leave that key open.
class TreeViewStorage : public TZQTreeFixture
{
protected:
    void SetUp() override
    {
        TZQTreeFixture::SetUp();
        Storage = ZQCreateMemoryStorage();
        ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "Forms\\Main\\Tree", true));
    }
    // The names come in the storage's own order, so a test that doesn't care about it sorts them
    // first.
    std::vector<String> SubKeys()
    {
        std::vector<String> names;
        ZQReadSubKeyNames(Storage.Get(), names);
        return names;
    }
    // The default "." reads the key that is open now. With another name the keeper opens that key
    // without creating it and returns to the earlier one when the function ends.
    std::vector<String> Values(const String& Key = ".")
    {
        TZQKeyPathKeeper keep(Storage.Get(), Key, false);
        std::vector<String> names;
        ZQReadValueNames(Storage.Get(), names);
        return names;
    }
    // A fresh view loads what was stored.
    TZQTreeView* LoadIntoNewView()
    {
        // The form owns the new view, so the tests don't have to free it.
        auto* view = new TZQTreeView(Form);
        view->SetParent(Form);
        view->LoadData(Storage.Get());
        return view;
    }
    // Shape walks the fixture's Tree, so that member points at View for the length of the call and
    // is swapped back before the return.
    String ShapeOf(TZQTreeView* View)
    {
        std::swap(View, Tree);
        String s = Shape();
        std::swap(View, Tree);
        return s;
    }

    TComPtr<IZQValueStorage> Storage;
};
} // namespace

TEST_F(TreeViewStorage, NodeKeysNestLikeTheTreeAndAreNamedByAbsoluteIndex)
{
    // The absolute indexes are A 0, B 1, C 2 and D 3. The top level therefore has the keys 0 and
    // 3, while B and C lie below A as 0\1 and 0\2.
    TTreeNode* a = AddNode(nullptr, "A", TTestFolderNode::StaticClass());
    AddNode(a, "B");
    TTreeNode* c = AddNode(a, "C");
    AddNode(nullptr, "D");
    a->SetImageIndex(4);
    c->SetOverlayIndex(2);
    Tree->SetSelected(c);
    Tree->StoreData(Storage.Get());

    EXPECT_EQ(ZQGetKeyPath(Storage.Get()), "Forms\\Main\\Tree"); // the caller's key is open again
    EXPECT_EQ(SubKeys(), (std::vector<String>{"0", "3"}));
    EXPECT_TRUE(Storage->KeyExists("0\\1"));
    EXPECT_TRUE(Storage->KeyExists("0\\2"));
    EXPECT_EQ(Values(), (std::vector<String>{"AllowEditing", "SelectedNodeIdx"}));
    // The selection is stored as C's absolute index, 2, and not as its place among its siblings,
    // which would be 1.
    EXPECT_EQ(Storage->ReadInteger("SelectedNodeIdx", -1), 2);
    // The framework's node defaults (image 0, state and overlay -1) are written as they are.
    EXPECT_EQ(Values("0"), (std::vector<String>{"ClassName", "Caption", "ImageIndex", "SelectedIndex"}));
    {
        TZQKeyPathKeeper atA(Storage.Get(), "0", false);
        EXPECT_EQ(Storage->ReadString("ClassName", ""), "TTestFolderNode");
        // The default passed here differs from the stored 4, so a missing value can't pass for a
        // stored one.
        EXPECT_EQ(Storage->ReadInteger("ImageIndex", 0), 4);
    }

    TZQTreeView* copy = LoadIntoNewView();
    EXPECT_EQ(ShapeOf(copy), "A(B,C),D");
    EXPECT_EQ(copy->GetItems()->GetItem(0)->ClassName(), "TTestFolderNode");
    EXPECT_EQ(copy->GetItems()->GetItem(0)->GetImageIndex(), 4);
    EXPECT_EQ(copy->GetItems()->GetItem(2)->GetOverlayIndex(), 2);
    EXPECT_EQ(copy->GetSelected(), copy->GetItems()->GetItem(2));
    EXPECT_TRUE(copy->GetItems()->GetItem(0)->GetExpanded()); // made visible
    EXPECT_EQ(copy->GetNodeClass(), TZQTreeNode::StaticClass());
}

TEST_F(TreeViewStorage, EmptyViewStoresOnlyAllowEditingAndEmptyNodesOnlyTheirClass)
{
    // The stored flag is the opposite of the property: a read-only view writes AllowEditing as
    // false.
    Tree->SetReadOnly(true);
    Tree->StoreData(Storage.Get());
    EXPECT_EQ(Values(), std::vector<String>{"AllowEditing"});
    EXPECT_TRUE(SubKeys().empty());
    // The default is true, so false can only come from the storage.
    EXPECT_FALSE(Storage->ReadBoolean("AllowEditing", true));
    TZQTreeView* empty = LoadIntoNewView();
    EXPECT_EQ(empty->GetItems()->GetCount(), 0);
    EXPECT_EQ(empty->GetSelected(), nullptr);
    EXPECT_TRUE(empty->GetReadOnly());

    TTreeNode* n = AddNode(nullptr, "");
    // State and overlay are -1 by default. With both image indexes at -1 as well and no text, the
    // class name is the only value left to write.
    n->SetImageIndex(-1);
    n->SetSelectedIndex(-1);
    Tree->StoreData(Storage.Get());
    EXPECT_EQ(Values("0"), std::vector<String>{"ClassName"});
    TZQTreeView* copy = LoadIntoNewView();
    TTreeNode* back = copy->GetItems()->GetFirstNode();
    ASSERT_NE(back, nullptr);
    // An empty text is not stored, so it doesn't come back empty: a missing caption loads as
    // "<None>".
    EXPECT_EQ(back->GetText(), "<None>");
    for (int v :
         {back->GetImageIndex(), back->GetSelectedIndex(), back->GetStateIndex(), back->GetOverlayIndex()})
        EXPECT_EQ(v, -1);
}

TEST_F(TreeViewStorage, StoreReplacesALargerEarlierTreeAndKeepsTheCallersValues)
{
    // These belong to the caller: a value with the same name as one that node keys use, and a
    // subkey whose name is not a number. Both must survive the two stores below.
    Storage->WriteString("Caption", "the caller's");
    ASSERT_TRUE(ZQOpenKey(Storage.Get(), "Extra", true));
    Storage->WriteInteger("Width", 120);
    ASSERT_TRUE(ZQOpenKey(Storage.Get(), "..", false));
    // Twelve nodes fill the keys 0 to 11. The second store has only three, so it must remove 3 to
    // 11 and clear the old state index out of 0 to 2.
    for (int i = 0; i < 12; ++i) {
        TTreeNode* n = AddNode(nullptr, "old" + std::to_string(i));
        n->SetStateIndex(5);
    }
    Tree->SetSelected(Tree->GetItems()->GetItem(11));
    Tree->StoreData(Storage.Get());

    Tree->GetItems()->Clear();
    for (const char* t : {"x", "y", "z"})
        AddNode(nullptr, t);
    Tree->StoreData(Storage.Get()); // nothing selected now

    // The first store wrote 11 here. Left in place, it would point past the end of the three-node
    // tree.
    EXPECT_FALSE(Storage->ValueExists("SelectedNodeIdx"));
    EXPECT_EQ(Storage->ReadString("Caption", ""), "the caller's");
    EXPECT_TRUE(Storage->KeyExists("Extra"));
    std::vector<String> keys = SubKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<String>{"0", "1", "2", "Extra"}));
    TZQTreeView* copy = LoadIntoNewView();
    EXPECT_EQ(ShapeOf(copy), "x,y,z");
    EXPECT_EQ(copy->GetItems()->GetItem(0)->GetStateIndex(), -1); // no stale value in a reused key
    EXPECT_EQ(copy->GetSelected(), nullptr);
}

TEST_F(TreeViewStorage, SiblingsLoadInNumericOrderAndOtherNamesAreSkipped)
{
    // The keys are created out of order, and sorting them as text would put 10 and 11 before 2.
    // Only a numeric sort gives n0 to n11.
    const char* names[] = {"10", "2", "11", "0", "1", "3", "4", "5", "6", "7", "8", "9"};
    for (const char* name : names) {
        TZQKeyPathKeeper key(Storage.Get(), name, true);
        Storage->WriteString("ClassName", "TZQTreeNode");
        Storage->WriteString("Caption", String("n") + name);
    }
    // None of these is a plain row of digits, though a lenient number parser would accept some,
    // such as "+3" or " 4". Each holds the class name TObject, so a load that took one for a node
    // would stop with an error.
    for (const char* odd : {"x", "-1", "1a", "+3", " 4"}) {
        TZQKeyPathKeeper key(Storage.Get(), odd, true);
        Storage->WriteString("ClassName", "TObject");
    }
    // Values of the wrong type read as their defaults.
    Storage->WriteString("AllowEditing", "perhaps");
    // Text that is no number reads as the default, which means no selection, just as the flag
    // above falls back to editing allowed.
    Storage->WriteString("SelectedNodeIdx", "many");
    TZQTreeView* copy = LoadIntoNewView();
    EXPECT_EQ(ShapeOf(copy), "n0,n1,n2,n3,n4,n5,n6,n7,n8,n9,n10,n11");
    EXPECT_FALSE(copy->GetReadOnly());
    EXPECT_EQ(copy->GetSelected(), nullptr);
}

TEST_F(TreeViewStorage, UnknownOrMissingClassNamesStopTheLoadAndKeepTheKey)
{
    // Each case puts one good node in key 0 and the faulty one in key 1, so the load has something
    // to keep when it stops.
    struct TCase
    {
        const char* Name;
        const char* ClassName; // nullptr: none written
        const char* Message;
    } cases[] = {
        {"root class", "TObject", "Unregistered Tree Node Class: TObject"},
        {"persistent", "TPersistent", "Unregistered Tree Node Class: TPersistent"},
        {"unregistered", "TTestUnregisteredNode", "Unregistered Tree Node Class: TTestUnregisteredNode"},
        {"missing", nullptr, "Unregistered Tree Node Class: <None>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto s = ZQCreateMemoryStorage();
        {
            TZQKeyPathKeeper key(s.Get(), "0", true);
            s->WriteString("Caption", "ok");
            s->WriteString("ClassName", "TZQTreeNode");
        }
        {
            TZQKeyPathKeeper key(s.Get(), "1", true);
            // Without a stored name the error message shows "<None>" in its place.
            if (c.ClassName)
                s->WriteString("ClassName", c.ClassName);
        }
        auto* view = new TZQTreeView(Form);
        view->SetParent(Form);
        try {
            view->LoadData(s.Get());
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EZQException& E) {
            EXPECT_EQ(E.Message(), c.Message);
            EXPECT_EQ(E.GetRoutineName(), "TZQCustomTreeView.LoadData");
            EXPECT_EQ(E.GetSeverity(), 3);
        }
        EXPECT_EQ(view->GetItems()->GetCount(), 1);
        // This storage was left at its root, whose path is empty, and the load must return there
        // even when it throws.
        EXPECT_EQ(ZQGetKeyPath(s.Get()), "");
        EXPECT_EQ(view->GetNodeClass(), TZQTreeNode::StaticClass());
        delete view;
    }
}

TEST_F(TreeViewStorage, TreeTooDeepForTheStorageFailsBeforeTheStoredTreeIsTouched)
{
    AddNode(nullptr, "kept");
    Tree->StoreData(Storage.Get());
    Tree->GetItems()->Clear();
    // The open key lies 3 deep: 253 levels of nodes fit, 254 do not.
    TTreeNode* n = nullptr;
    // Each node becomes the parent of the next, so the loop builds a single chain with one key
    // level for each node.
    for (int level = 0; level < ZQMaxKeyDepth - 3; ++level)
        n = AddNode(n, "deep");
    EXPECT_NO_THROW(Tree->StoreData(Storage.Get()));
    AddNode(n, "one too many");
    EXPECT_THROW(Tree->StoreData(Storage.Get()), EZQException);
    EXPECT_EQ(ZQGetKeyPath(Storage.Get()), "Forms\\Main\\Tree");
    TZQTreeView* copy = LoadIntoNewView();
    // The count is that of the chain before its last node was added. The refused store neither
    // removed nor shortened what was there.
    EXPECT_EQ(copy->GetItems()->GetCount(), ZQMaxKeyDepth - 3); // the store before the failed one
}

TEST_F(TreeViewStorage, NilStorageChangesNothing)
{
    AddNode(nullptr, "A");
    // A load without a storage must not clear the view first; node A is still there at the end.
    Tree->LoadData(nullptr);
    Tree->StoreData(nullptr);
    EXPECT_EQ(Shape(), "A");
}
