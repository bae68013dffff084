// The framework's tree view: its outline files and form data, which refuse bad input and keep
// the tree, and the events through which it asks before it changes.
#include <filesystem>
#include <fstream>

#include "Fixture.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/TempFolder.h"

namespace {
// Gives a test its own form with one tree view of the same size, and a temporary folder for
// outline files. The form owns the tree, so no test deletes it.
class FrameworkTreeView : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm(300, 200);
        Tree = new TTreeView(Form);
        // The name is needed by the form data test, which finds the tree in the copied form with
        // FindComponent("Tree").
        Tree->SetName("Tree");
        Tree->SetParent(Form);
        Tree->SetBounds(0, 0, 300, 200);
        Pump();
    }
    // Turns the whole tree into one string, with a tab per level and a line feed after each node,
    // so that structure and texts are compared at once: a root "a" with a child "b" gives
    // "a\n\tb\n".
    String Outline()
    {
        TTreeNodeInfoList infos;
        Tree->GetItems()->GetInfos(infos);
        return ZQFormatTreeOutline(infos);
    }
    TForm* Form = nullptr;
    TTreeView* Tree = nullptr;
    TTempFolder Dir;
};

// One outline that LoadFromFile must refuse, with the message it must give.
struct TBadOutline
{
    const char* Name;
    std::string Content;
    const char* Error; // a part of the message
};
} // namespace

TEST_F(FrameworkTreeView, OutlineFileRoundTripsItsLevels)
{
    std::string path = Dir.File("tree.txt");
    // The input has a UTF-8 byte order mark, CR LF line ends and an empty line. None of them may
    // show up as a node or in a node's text.
    std::ofstream(path) << "\xEF\xBB\xBFOne\r\n\tTwo\r\n\t\tThree\r\n\r\n\tFour\r\nFive\r\n";
    Tree->LoadFromFile(path);
    EXPECT_EQ(Outline(), "One\n\tTwo\n\t\tThree\n\tFour\nFive\n");
    std::string copy = Dir.File("copy.txt");
    Tree->SaveToFile(copy);
    // Without this Clear, a second load that did nothing would still pass the comparison below.
    Tree->GetItems()->Clear();
    Tree->LoadFromFile(copy);
    EXPECT_EQ(Outline(), "One\n\tTwo\n\t\tThree\n\tFour\nFive\n");
}

TEST_F(FrameworkTreeView, BadOutlinesRaiseOneClearErrorAndKeepTheTree)
{
    // Line i gets i tabs, from 0 to TreeNodesMaxLevel + 1. No line skips a level, so it is the
    // depth limit alone that this outline breaks.
    std::string deep;
    for (int i = 0; i <= TreeNodesMaxLevel + 1; ++i)
        deep += std::string(size_t(i), '\t') + "level\n";
    // A line may be at most one level deeper than the line before it, and the first must be at
    // level 0: "B" with two tabs after "A" asks for level 2 where 1 is the most. In the UTF-8
    // cases, C3 opens a two-byte sequence that "(" cannot continue, and C0 AF spells "/" in more
    // bytes than it needs.
    const TBadOutline cases[] = {
        {"two levels deeper", "A\n\t\tB\n", "Invalid level (2) for item \"B\""},
        {"first line indented", "\tA\n", "Invalid level (1) for item \"A\""},
        {"bad UTF-8", "A\n\tB\xC3(\n", "not valid UTF-8"},
        {"overlong UTF-8", "A\xC0\xAF\n", "not valid UTF-8"},
        {"deeper than the limit", deep, "nested too deeply"},
    };
    // This node is the witness: a load that cleared the tree before checking its input would lose
    // it.
    Tree->GetItems()->Add(nullptr, "kept");
    for (const TBadOutline& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string path = Dir.File("bad.txt");
        // Binary mode writes the bytes just as the case gives them, and trunc drops the content of
        // the case before, as the cases share one file name.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Content;
        try {
            Tree->LoadFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const Exception& E) {
            EXPECT_NE(E.Message().find(c.Error), String::npos) << E.Message();
        }
        EXPECT_EQ(Outline(), "kept\n");
    }
    // A folder and a file over the size limit (sparse, so it costs no disk).
    EXPECT_THROW(Tree->LoadFromFile(Dir.Path().string()), Exception);
    std::string huge = Dir.File("huge.txt");
    std::ofstream(huge) << "x";
    // One byte over the limit is the smallest size that must be refused. The cast comes first so
    // that the addition is done in the wide type.
    std::filesystem::resize_file(huge, uintmax_t(TreeOutlineMaxFileSize) + 1);
    try {
        Tree->LoadFromFile(huge);
        ADD_FAILURE() << "no error";
    } catch (const ETreeViewError& E) {
        EXPECT_NE(E.Message().find("too large"), String::npos);
    }
    EXPECT_EQ(Outline(), "kept\n");
}

TEST_F(FrameworkTreeView, ItemsTravelInFormFilesAsNodeData)
{
    // The reader creates the tree from the class name in the text, so the class has to be
    // registered before ReadComponentFromText runs.
    RegisterClasses({TTreeView::StaticClass()});
    // The quotes and the two-byte letter would show a text that was escaped or converted wrongly
    // on its way through the form file.
    TTreeNode* a = Tree->GetItems()->Add(nullptr, "Alpha 'quoted'");
    TTreeNode* b = Tree->GetItems()->AddChild(a, "Beta \xC3\xA9");
    b->SetImageIndex(3);
    b->SetOverlayIndex(1);
    Tree->GetItems()->Add(nullptr, "Gamma");
    String text = WriteComponentToText(Form);
    EXPECT_NE(text.find("Items.NodeData = {"), String::npos) << text;

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* tree = dynamic_cast<TTreeView*>(copy->FindComponent("Tree"));
    ASSERT_NE(tree, nullptr);
    copy->Show();
    Pump();
    TTreeNodeInfoList infos;
    tree->GetItems()->GetInfos(infos);
    // Stops the test here if nodes are lost, because infos[1] is read below. Infos come parent
    // first, so index 1 is the child "Beta".
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(ZQFormatTreeOutline(infos), "Alpha 'quoted'\n\tBeta \xC3\xA9\nGamma\n");
    EXPECT_EQ(infos[1].ImageIndex, 3);
    EXPECT_EQ(infos[1].OverlayIndex, 1);
}

TEST_F(FrameworkTreeView, DamagedNodeDataIsRefusedWithoutTouchingTheTree)
{
    TTreeNodeInfoList two{{0, "a"}, {1, "b"}};
    TMemoryStream good;
    ZQWriteTreeNodeData(&good, two);
    // Returns a new stream with the first Cut bytes of the good data. It must be rewound: left at
    // its end, it would fail to read whatever it held, and the test would prove nothing.
    auto bytes = [&](size_t Cut) {
        auto* s = new TMemoryStream;
        s->WriteBuffer(good.GetMemory(), int64_t(Cut));
        s->SetPosition(0);
        return std::unique_ptr<TMemoryStream>(s);
    };
    Tree->GetItems()->Add(nullptr, "kept");
    // From no data at all to just the last byte missing. The last cut shows that the data is read
    // to its end before the tree is changed.
    for (size_t cut : {size_t(0), size_t(3), size_t(10), size_t(good.GetSize() - 1)}) {
        auto s = bytes(cut);
        EXPECT_THROW(Tree->GetItems()->ReadData(s.get()), EReadError) << cut;
    }
    // A level that skips one, and one below the roots.
    for (const TTreeNodeInfoList& levels :
         {TTreeNodeInfoList{{0, "a"}, {2, "b"}}, TTreeNodeInfoList{{0, "a"}, {-3, "b"}}}) {
        TMemoryStream bad;
        // The writer takes these levels as they are; it is ReadData that has to refuse them.
        ZQWriteTreeNodeData(&bad, levels);
        bad.SetPosition(0);
        EXPECT_THROW(Tree->GetItems()->ReadData(&bad), EReadError) << levels[1].Level;
    }
    EXPECT_EQ(Outline(), "kept\n");
    // Writing left the position at the end. The complete data then replaces "kept" instead of
    // being added after it.
    good.SetPosition(0);
    Tree->GetItems()->ReadData(&good);
    EXPECT_EQ(Outline(), "a\n\tb\n");
}

TEST_F(FrameworkTreeView, ChangingAndSortingAskTheEvents)
{
    TTreeNodes* items = Tree->GetItems();
    TTreeNode* x = items->Add(nullptr, "x");
    TTreeNode* y = items->Add(nullptr, "y");
    std::vector<String> changes;
    Tree->OnChange = [&](TObject*, TTreeNode* N) { changes.push_back(N ? N->GetText() : "nil"); };
    // Refuses y alone. Selecting x passes and is logged by OnChange; selecting y leaves x selected
    // and logs nothing.
    Tree->OnChanging = [&](TObject*, TTreeNode* N, bool& Allow) { Allow = N != y; };
    Tree->SetSelected(x);
    Tree->SetSelected(y);
    EXPECT_EQ(Tree->GetSelected(), x);
    EXPECT_EQ(changes, std::vector<String>{"x"});

    items->Add(nullptr, "b");
    items->Add(nullptr, "A");
    // Sorts the nodes already there and stays in force: "c", added last, lands between "b" and
    // "x".
    Tree->SetSortType(stText);
    EXPECT_EQ(Outline(), "A\nb\nx\ny\n");
    items->Add(nullptr, "c");
    EXPECT_EQ(Outline(), "A\nb\nc\nx\ny\n");
    // Comparing B with A instead of A with B reverses the order. AlphaSort then applies the
    // handler to the existing nodes.
    Tree->OnCompare = [](TObject*, TTreeNode* A, TTreeNode* B, int, int& C) {
        C = CompareText(B->GetText(), A->GetText());
    };
    Tree->AlphaSort();
    EXPECT_EQ(Outline(), "y\nx\nc\nb\nA\n");
}

TEST_F(FrameworkTreeView, ChangeDelayHoldsOnChangeUntilTheTimer)
{
    TTreeNode* x = Tree->GetItems()->Add(nullptr, "x");
    int changes = 0;
    Tree->OnChange = [&](TObject*, TTreeNode*) { ++changes; };
    Tree->SetChangeDelay(300);
    Tree->SetSelected(x);
    // Handles the waiting messages before the delay of 300 is over, so OnChange must still be
    // silent; the step of 350 below takes the time past it.
    Pump();
    EXPECT_EQ(changes, 0);
    AdvanceTime(350);
    EXPECT_EQ(changes, 1);
}

TEST_F(FrameworkTreeView, CustomDrawItemColoursTheLabelAndCanSkipIt)
{
    TTreeNode* red = Tree->GetItems()->Add(nullptr, "red");
    TTreeNode* hidden = Tree->GetItems()->Add(nullptr, "hidden");
    int items = 0;
    // The brush colour set here becomes the label's background, and Default = false keeps the tree
    // from drawing the node itself.
    Tree->OnCustomDrawItem = [&](TCustomTreeView* Sender, TTreeNode* N, TCustomDrawState, bool& Default) {
        ++items;
        if (N == red)
            Sender->GetCanvas()->GetBrush()->SetColor(clRed);
        Default = N != hidden;
    };
    Form->Show();
    Tree->Invalidate();
    Pump();
    // A lower bound, because showing the form and invalidating the tree may paint the nodes more
    // than once.
    EXPECT_GE(items, 2);
    TRect r = red->DisplayRect(true);
    EXPECT_EQ(Pixel(Tree, r.left + 1, r.top + 1), RGB(255, 0, 0));
    TRect h = hidden->DisplayRect(true);
    EXPECT_EQ(Pixel(Tree, h.left + 1, h.top + 1), ColorToRGB(clWindow));
}

TEST_F(FrameworkTreeView, ImagesAndOverlaysComeFromTheImageList)
{
    auto* list = new TImageList(Form);
    list->SetWidth(8);
    list->SetHeight(8);
    // Three images of 8 by 8 side by side: 0 is blue, 1 is lime, and 2 is made below.
    TBitmap strip(24, 8);
    strip.GetCanvas()->GetBrush()->SetColor(clBlue);
    strip.GetCanvas()->FillRect(Rect(0, 0, 8, 8));
    strip.GetCanvas()->GetBrush()->SetColor(clLime);
    strip.GetCanvas()->FillRect(Rect(8, 0, 16, 8));
    strip.GetCanvas()->GetBrush()->SetColor(clWhite); // image 2: a white field with a red dot
    strip.GetCanvas()->FillRect(Rect(16, 0, 24, 8));
    strip.GetCanvas()->SetPixels(20, 4, clRed);
    // White becomes transparent, which leaves just the red dot of image 2 to be drawn over another
    // image.
    list->AddMasked(&strip, clWhite);
    // Makes image 2 the overlay number 0. The node's overlay index 0 below therefore means image
    // 2, not image 0.
    list->Overlay(2, 0);
    Tree->SetImages(list);
    TTreeNode* n = Tree->GetItems()->Add(nullptr, "pictured");
    Tree->OnGetImageIndex = [](TObject*, TTreeNode* N) { N->SetImageIndex(0); };
    n->SetSelectedIndex(1);
    n->SetOverlayIndex(0);
    Form->Show();
    Pump();
    TRect row = n->DisplayRect(false);
    TRect label = n->DisplayRect(true);
    // The image ends 3 pixels left of the label and is 8 wide; it is centred in the row, hence the
    // 4 taken off the row's middle below.
    int imageX = label.left - 3 - 8;
    int y = (row.top + row.bottom) / 2 - 4;
    // Point (1, 1) lies where the overlay is transparent, so the node's own image shows. The dot
    // is at (4, 4), since 20 in the strip is 16 + 4.
    EXPECT_EQ(Pixel(Tree, imageX + 1, y + 1), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(Tree, imageX + 4, y + 4), RGB(255, 0, 0)); // the overlay's dot
    Tree->SetSelected(n);
    Pump();
    EXPECT_EQ(Pixel(Tree, imageX + 1, y + 1), RGB(0, 255, 0)); // the selected image
}
