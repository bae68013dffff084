// The tree view used through the mouse and the keyboard on a shown form: selection, expanding,
// typing to find, label editing, copying, dropped files.
#include <fstream>

#include "tests/support/TempFolder.h"
#include "treeview_fixture.h"

namespace {
class TreeViewInput : public TZQTreeFixture
{
protected:
    // Fruits(Apple, Banana(Big, Small), Cherry), Vegetables(Leek)
    void SetUp() override
    {
        TZQTreeFixture::SetUp();
        TTreeNode* fruits = AddNode(nullptr, "Fruits");
        AddNode(fruits, "Apple");
        TTreeNode* banana = AddNode(fruits, "Banana");
        AddNode(banana, "Big");
        AddNode(banana, "Small");
        AddNode(fruits, "Cherry");
        AddNode(AddNode(nullptr, "Vegetables"), "Leek");
        Tree->SetFocus();
        Pump();
    }
    TTreeNode* Node(const String& Text)
    {
        for (int i = 0; i < Tree->GetItems()->GetCount(); ++i)
            if (Tree->GetItems()->GetItem(i)->GetText() == Text)
                return Tree->GetItems()->GetItem(i);
        return nullptr;
    }
    String SelectedText() { return Tree->GetSelected() ? Tree->GetSelected()->GetText() : String("(none)"); }
    void ClickLabel(TTreeNode* N)
    {
        TRect r = RowOf(N);
        Click(Tree, r.left + 3, (r.top + r.bottom) / 2);
    }
};
} // namespace

TEST_F(TreeViewInput, ClicksSelectAndTheButtonExpandsAndCollapses)
{
    TTreeNode* fruits = Node("Fruits");
    ClickLabel(fruits);
    EXPECT_EQ(SelectedText(), "Fruits");
    TRect r = RowOf(fruits);
    int buttonX = r.left - Tree->GetIndent() / 2 - 3; // the image-less label starts after the column
    Click(Tree, buttonX, (r.top + r.bottom) / 2);
    EXPECT_TRUE(fruits->GetExpanded());
    ClickLabel(Node("Banana"));
    EXPECT_EQ(SelectedText(), "Banana");
    Click(Tree, buttonX, (r.top + r.bottom) / 2);
    EXPECT_FALSE(fruits->GetExpanded());
    EXPECT_EQ(SelectedText(), "Fruits"); // collapsing took the selection up
    // Below the last row: nothing is selected.
    Click(Tree, 150, 200);
    EXPECT_EQ(SelectedText(), "(none)");
    // A double click on a label toggles it.
    DoubleClick(Tree, r.left + 3, (r.top + r.bottom) / 2);
    EXPECT_TRUE(fruits->GetExpanded());
}

TEST_F(TreeViewInput, KeysMoveExpandAndCollapse)
{
    struct TStep
    {
        WORD Key;
        const char* Selected;
        const char* Expanded; // the expanded nodes afterwards
    } steps[] = {
        {VK_DOWN, "Fruits", ""},
        {VK_RIGHT, "Fruits", "Fruits"},
        {VK_RIGHT, "Apple", "Fruits"},
        {VK_DOWN, "Banana", "Fruits"},
        {VK_ADD, "Banana", "Fruits,Banana"},
        {VK_DOWN, "Big", "Fruits,Banana"},
        {VK_LEFT, "Banana", "Fruits,Banana"},
        {VK_SUBTRACT, "Banana", "Fruits"},
        {VK_END, "Vegetables", "Fruits"},
        {VK_MULTIPLY, "Vegetables", "Fruits,Vegetables"},
        {VK_HOME, "Fruits", "Fruits,Vegetables"},
        {VK_NEXT, "Leek", "Fruits,Vegetables"},
        {VK_PRIOR, "Fruits", "Fruits,Vegetables"},
        {VK_LEFT, "Fruits", "Vegetables"},
        {VK_BACK, "Fruits", "Vegetables"},
    };
    for (const TStep& s : steps) {
        Press(s.Key);
        String expanded;
        for (int i = 0; i < Tree->GetItems()->GetCount(); ++i)
            if (TTreeNode* n = Tree->GetItems()->GetItem(i); n->GetExpanded())
                expanded += (expanded.empty() ? "" : ",") + n->GetText();
        EXPECT_EQ(SelectedText(), s.Selected) << "after key " << s.Key;
        EXPECT_EQ(expanded, s.Expanded) << "after key " << s.Key;
    }
}

TEST_F(TreeViewInput, TypingFindsTheNextVisibleItemByItsStart)
{
    Tree->FullExpand();
    Type("b");
    EXPECT_EQ(SelectedText(), "Banana");
    Type("b");
    EXPECT_EQ(SelectedText(), "Big"); // the same letter again: the next one
    AdvanceTime(2000);
    Type("ch");
    EXPECT_EQ(SelectedText(), "Cherry");
    int beeps = ZQBeepCount();
    AdvanceTime(2000);
    Type("q");
    EXPECT_EQ(SelectedText(), "Cherry");
    EXPECT_EQ(ZQBeepCount(), beeps + 1);
}

TEST_F(TreeViewInput, ExpandingCanBeRefusedAndFillsChildrenOnDemand)
{
    TTreeNode* veg = Node("Vegetables");
    Tree->OnExpanding = [&](TObject*, TTreeNode* N, bool& Allow) {
        Allow = N != veg;
        if (N->GetText() == "Lazy" && !N->getFirstChild())
            Tree->GetItems()->AddChild(N, "filled");
    };
    int collapsing = 0;
    Tree->OnCollapsing = [&](TObject*, TTreeNode*, bool& Allow) {
        ++collapsing;
        Allow = false;
    };
    veg->Expand(false);
    EXPECT_FALSE(veg->GetExpanded());
    TTreeNode* lazy = AddNode(nullptr, "Lazy");
    lazy->SetHasChildren(true);
    Tree->SetSelected(lazy);
    Press(VK_RIGHT);
    EXPECT_TRUE(lazy->GetExpanded());
    EXPECT_EQ(Shape().substr(Shape().find("Lazy")), "Lazy(filled)");
    Press(VK_LEFT);
    EXPECT_EQ(collapsing, 1);
    EXPECT_TRUE(lazy->GetExpanded());
}

TEST_F(TreeViewInput, LabelEditingCommitsWithEnterAndCancelsWithEscape)
{
    TTreeNode* fruits = Node("Fruits");
    String editedFrom;
    Tree->OnEdited = [&](TObject*, TTreeNode* N, String& S) {
        editedFrom = N->GetText();
        S += "!";
    };
    Tree->SetSelected(fruits);
    Press(VK_F2);
    ASSERT_TRUE(Tree->IsEditing());
    Press(VK_END);
    Type(" and nuts");
    Press(VK_RETURN);
    EXPECT_FALSE(Tree->IsEditing());
    EXPECT_EQ(editedFrom, "Fruits");
    EXPECT_EQ(fruits->GetText(), "Fruits and nuts!");
    EXPECT_TRUE(Tree->Focused());

    // A second click on the selected label edits it after a moment; Esc keeps the text.
    ClickLabel(fruits);
    AdvanceTime(600);
    ASSERT_TRUE(Tree->IsEditing());
    Type("zzz");
    Press(VK_ESCAPE);
    EXPECT_FALSE(Tree->IsEditing());
    EXPECT_EQ(fruits->GetText(), "Fruits and nuts!");

    // Read-only views and a refusing OnEditing do not edit.
    Tree->OnEditing = [](TObject*, TTreeNode*, bool& Allow) { Allow = false; };
    Press(VK_F2);
    EXPECT_FALSE(Tree->IsEditing());
    Tree->OnEditing = nullptr;
    Tree->SetReadOnly(true);
    Press(VK_F2);
    EXPECT_FALSE(Tree->IsEditing());
}

TEST_F(TreeViewInput, CtrlCCopiesTheSelectedTextButNotWhileEditing)
{
    ZQSetClipboardText("before");
    Press('C', {ssCtrl});
    std::string clip;
    ZQGetClipboardText(clip);
    EXPECT_EQ(clip, "before"); // nothing selected
    Tree->SetSelected(Node("Vegetables"));
    Press('C', {ssCtrl});
    ZQGetClipboardText(clip);
    EXPECT_EQ(clip, "Vegetables");
    Press(VK_F2);
    ASSERT_TRUE(Tree->IsEditing());
    Press(VK_HOME);
    Press(VK_RIGHT, {ssShift});
    Press(VK_RIGHT, {ssShift});
    Press('C', {ssCtrl});
    ZQGetClipboardText(clip);
    EXPECT_EQ(clip, "Ve"); // the edit copied its selection
    Press(VK_ESCAPE);
}

TEST_F(TreeViewInput, DroppedOutlineReplacesTheTreeAndABadOneReportsOnceAndKeepsIt)
{
    TTempFolder dir;
    std::string good = dir.File("good.txt"), other = dir.File("other.txt"), bad = dir.File("bad.txt");
    std::ofstream(good) << "Root\n\tChild\n\t\tGrandchild\n\tSecond\nNext\n";
    std::ofstream(other) << "Other\n";
    std::ofstream(bad) << "Root\n\t\tTooDeep\n";
    Tree->SetAcceptDroppedFiles(true);
    DropFiles(Tree, 20, 20, {good, other});
    EXPECT_EQ(Shape(), "Root(Child(Grandchild),Second),Next");
    std::vector<String> errors;
    Application->OnException = [&](TObject*, Exception& E) { errors.push_back(E.Message()); };
    DropFiles(Tree, 20, 20, {bad});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Invalid level (2) for item \"TooDeep\"");
    EXPECT_EQ(Shape(), "Root(Child(Grandchild),Second),Next");
    // A handler that clears DoDefault keeps the tree too.
    Tree->OnFilesDropped = [](TObject*, const TStrings*, bool& DoDefault) { DoDefault = false; };
    DropFiles(Tree, 20, 20, {other});
    EXPECT_EQ(Shape(), "Root(Child(Grandchild),Second),Next");
}

TEST_F(TreeViewInput, WheelAndScrollBarMoveTheTopRow)
{
    Tree->GetItems()->Clear();
    for (int i = 0; i < 60; ++i)
        AddNode(nullptr, "row " + std::to_string(i));
    Pump();
    TTreeNode* top = Tree->GetTopItem();
    Wheel(Tree, -2);
    EXPECT_EQ(Tree->GetTopItem()->GetAbsoluteIndex(), top->GetAbsoluteIndex() + 6);
    SendMessage(Tree->GetHandle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Tree->GetTopItem()->GetAbsoluteIndex() + Tree->Perform(TVM_GETVISIBLECOUNT, 0, 0),
              Tree->GetItems()->GetCount());
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(Tree->GetHandle(), SB_VERT, &si);
    EXPECT_EQ(si.nMax, Tree->GetItems()->GetCount() - 1);
    EXPECT_EQ(si.nPos, Tree->GetTopItem()->GetAbsoluteIndex());
}

TEST_F(TreeViewInput, RightClickSelectAndAutoExpand)
{
    TTreeNode* veg = Node("Vegetables");
    TRect r = RowOf(veg);
    int y = (r.top + r.bottom) / 2;
    Click(Tree, r.left + 3, y, zmbRight);
    EXPECT_EQ(SelectedText(), "(none)");
    Tree->SetRightClickSelect(true);
    Click(Tree, r.left + 3, y, zmbRight);
    EXPECT_EQ(SelectedText(), "Vegetables");

    // Right of the label is the row, not the item.
    THitTests right = Tree->GetHitTestInfoAt(r.right + 40, y);
    EXPECT_TRUE(right.Contains(htOnRight));
    EXPECT_FALSE(right.Contains(htOnItem));

    Tree->SetAutoExpand(true);
    ClickLabel(Node("Fruits"));
    EXPECT_TRUE(Node("Fruits")->GetExpanded());
    ClickLabel(Node("Vegetables"));
    EXPECT_TRUE(Node("Vegetables")->GetExpanded());
    EXPECT_FALSE(Node("Fruits")->GetExpanded());
}

TEST_F(TreeViewInput, CutOffLabelShowsInFullInAToolTipUntilTheMouseLeavesIt)
{
    TTreeNode* longOne =
        AddNode(nullptr, "A label much longer than the view is wide, so that its end is cut off");
    TTreeNode* shortOne = Node("Fruits");
    auto tip = [&] { return reinterpret_cast<HWND>(Tree->Perform(TVM_GETTOOLTIPS, 0, 0)); };
    auto tipShown = [&] { return tip() && IsWindowVisible(tip()); };
    TRect r = RowOf(shortOne);
    MouseMove(Tree, r.left + 3, (r.top + r.bottom) / 2);
    EXPECT_FALSE(tipShown());
    r = RowOf(longOne);
    MouseMove(Tree, r.left + 3, (r.top + r.bottom) / 2);
    ASSERT_TRUE(tipShown());
    char text[128] = {};
    GetWindowText(tip(), text, sizeof text);
    EXPECT_EQ(String(text), longOne->GetText());
    // The tip lets the click through to the node under it.
    ClickLabel(longOne);
    EXPECT_EQ(Tree->GetSelected(), longOne);
    EXPECT_FALSE(tipShown());
    MouseMove(Tree, 150, 230);
    EXPECT_FALSE(tipShown());
    Tree->SetToolTips(false);
    MouseMove(Tree, r.left + 3, (r.top + r.bottom) / 2);
    EXPECT_FALSE(tipShown());
}
