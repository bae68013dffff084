// The list view's items and columns kept: written to a form file and read back, through a
// re-created window, and refused when the stored data is hostile. Dropped files only raise the
// event.
#include <algorithm>
#include <cstring>

#include "listview_fixture.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TempFolder.h"

namespace {
// Checks what the list view keeps and what it announces: items, columns, check marks and selection
// through form text, window re-creation and sorting, and the insert, delete and file-drop events.
// Dump and Columns flatten the state into one string, so a test can compare before and after in a
// single step. The last part assembles item records byte by byte, damages them, and passes them to
// the reader directly and as hex inside form text; both ways must fail without altering anything.
class ZQListViewItems : public TZQListFixture
{
protected:
    // Every item as "caption[sub|sub]" with "*" when checked and "+" when selected.
    String Dump(TZQListView* L)
    {
        String out;
        for (int k = 0; k < L->GetItems()->GetCount(); ++k) {
            TListItem* i = L->GetItems()->GetItem(k);
            out += (k ? " " : "") + i->GetCaption() + "[";
            for (int s = 0; s < i->GetSubItems()->GetCount(); ++s)
                out += (s ? "|" : "") + i->GetSubItems()->Get(s);
            // An item checked and selected reads "A3[3 KB|kind0]*+". The String around the first
            // mark is needed because two character pointers cannot be added.
            out += "]" + String(i->GetChecked() ? "*" : "") + (i->GetSelected() ? "+" : "");
        }
        return out;
    }
    // Gives caption and width of the columns in index order, as "Name:120,Size:80".
    String Columns(TZQListView* L)
    {
        String out;
        for (int k = 0; k < L->GetColumns()->GetCount(); ++k)
            out +=
                (k ? "," : "") + L->Column(k)->GetCaption() + ":" + std::to_string(L->Column(k)->GetWidth());
        return out;
    }
};

TEST_F(ZQListViewItems, ItemsAndColumnsSurviveAFormFileRoundTrip)
{
    List->SetCheckboxes(true);
    List->SetMultiSelect(true);
    AddItems(3);
    List->GetItems()->GetItem(1)->SetChecked(true);
    List->GetItems()->GetItem(2)->SetSelected(true);
    // The quote and the # have a meaning of their own in form text, so this sub-item shows whether
    // such characters come back unchanged.
    List->GetItems()->GetItem(0)->GetSubItems()->Add("it's #3");
    List->Column(1)->SetAlignment(taRightJustify);
    String before = Dump(List);
    String text = WriteComponentToText(Form);
    EXPECT_NE(text.find("Columns = <"), String::npos);
    EXPECT_NE(text.find("Items.ItemData = {"), String::npos);
    EXPECT_EQ(text.find("About"), String::npos);

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* read = dynamic_cast<TZQListView*>(copy->FindComponent("List"));
    ASSERT_NE(read, nullptr);
    // The copy has not been shown yet, so this compares what was read before the form is on
    // screen.
    EXPECT_EQ(Dump(read), before);
    EXPECT_EQ(Columns(read), "Name:120,Size:80,Kind:100");
    EXPECT_EQ(read->Column(1)->GetAlignment(), taRightJustify);
    // And once more from the copy, now with a window.
    copy->Show();
    Pump();
    EXPECT_EQ(Dump(read), before);
    // Cuts out the item block up to its closing brace, or gives an empty string when there is
    // none. Only this block is compared, since showing the copy may change other properties in the
    // text.
    auto itemData = [](const String& Text) {
        size_t at = Text.find("Items.ItemData");
        return at == String::npos ? String() : Text.substr(at, Text.find('}', at) - at);
    };
    EXPECT_EQ(itemData(WriteComponentToText(copy)), itemData(text));
    delete copy;
}

TEST_F(ZQListViewItems, ItemsTheirStatesAndDataSurviveRecreateWnd)
{
    List->SetCheckboxes(true);
    List->SetMultiSelect(true);
    AddItems(4);
    int data = 7;
    List->GetItems()->GetItem(3)->SetData(&data);
    ClickItem(1);
    // Clicked last, so item 3 gets the focus while item 1 stays selected.
    ClickItem(3, {ssCtrl});
    RECT box = ItemRect(2, LVIR_BOUNDS);
    Click(List, box.left + 8, (box.top + box.bottom) / 2); // checks item 2
    Pump();
    String before = Dump(List);
    TListItem* third = List->GetItems()->GetItem(3);
    int deletions = 0, inserts = 0;
    // The handlers are set after the items were added, so both counters see only the re-creation.
    // Moving items into a new window must not look like deleting and inserting, or handlers that
    // free an item's data would do so too early.
    List->OnDeletion = [&](TObject*, TListItem*) { ++deletions; };
    List->OnInsert = [&](TObject*, TListItem*) { ++inserts; };
    List->RecreateWnd();
    Pump();
    EXPECT_EQ(Dump(List), before);
    EXPECT_EQ(List->GetItems()->GetItem(3), third) << "the same item objects";
    EXPECT_EQ(third->GetData(), &data);
    EXPECT_EQ(List->GetItemFocused(), third);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(inserts, 0);
    // The window really has them: its text and its selection count.
    char buf[32] = "";
    LVITEM it;
    // Sub-item 1 is the first one after the caption. The item, 2, goes in the message's first
    // parameter, hence "2 KB".
    it.iSubItem = 1;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    SendMessage(List->GetHandle(), LVM_GETITEMTEXT, 2, reinterpret_cast<LPARAM>(&it));
    EXPECT_STREQ(buf, "2 KB");
    EXPECT_EQ(List->GetSelCount(), 2);
}

TEST_F(ZQListViewItems, DeletingAndInsertingRaiseTheirEvents)
{
    AddItems(3);
    std::vector<String> log;
    List->OnDeletion = [&](TObject*, TListItem* I) { log.push_back("del " + I->GetCaption()); };
    // Logs no caption because the event comes from Add, before SetCaption has given the item its
    // text.
    List->OnInsert = [&](TObject*, TListItem*) { log.push_back("ins"); };
    List->GetItems()->Delete(1);
    List->GetItems()->Add()->SetCaption("new");
    EXPECT_EQ(Captions(), "A0,A2,new");
    List->GetItems()->Clear();
    EXPECT_EQ(List->GetItems()->GetCount(), 0);
    // Clear announces from the last item to the first, so "new" comes before A2 and A0.
    EXPECT_EQ(log, (std::vector<String>{"del A1", "ins", "del new", "del A2", "del A0"}));
}

// Items point at data that OnDeletion frees: each is announced once however the view goes,
// also when its form's windows were destroyed before the view itself.
TEST_F(ZQListViewItems, FreeingTheViewAnnouncesEveryItemOnce)
{
    for (bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst ? "window destroyed first" : "window still there");
        AddItems(4);
        std::vector<String> log;
        List->OnDeletion = [&](TObject*, TListItem* I) { log.push_back(I->GetCaption()); };
        if (windowFirst)
            Form->DestroyHandle();
        EXPECT_EQ(log.size(), 0u) << "destroying windows keeps the items";
        delete List;
        // Sorting leaves the order of the announcements open, while a missing or repeated item
        // still shows up in the comparison.
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, (std::vector<String>{"A0", "A1", "A2", "A3"}));
        // The next round and TearDown both use List, so it must point to a living view again.
        // Columns are not needed for what follows.
        List = new TZQListView(Form);
        List->SetParent(Form);
        List->SetBounds(0, 0, 400, 300);
    }
}

TEST_F(ZQListViewItems, SortTypeTextKeepsItemsSorted)
{
    List->SetSortType(stText);
    for (const char* s : {"delta", "Alpha", "charlie"})
        List->GetItems()->Add()->SetCaption(s);
    EXPECT_EQ(Captions(), "Alpha,charlie,delta");
    // Changing a caption is enough to sort again: Alpha at index 0 becomes zulu and moves to the
    // end.
    List->GetItems()->GetItem(0)->SetCaption("zulu");
    EXPECT_EQ(Captions(), "charlie,delta,zulu");
    // Negating the comparison gives descending order, which takes effect although the sort type is
    // still stText.
    List->CustomSort(
        [](TListItem* A, TListItem* B, LPARAM) { return -CompareText(A->GetCaption(), B->GetCaption()); }, 0);
    EXPECT_EQ(Captions(), "zulu,delta,charlie");
}

TEST_F(ZQListViewItems, DroppedFilesOnlyRaiseTheEventAlsoAfterRecreateWnd)
{
    AddItems(2);
    TTempFolder folder;
    String file = folder.File("dropped.txt");
    TTempFolder::WriteBytes(file, "one\ntwo\n");
    std::vector<String> got;
    List->OnFilesDropped = [&](TObject* Sender, const TStrings* Files, bool& DoDefault) {
        EXPECT_EQ(Sender, List);
        EXPECT_TRUE(DoDefault);
        got.push_back(Files->Get(0));
    };
    DropFiles(List, 50, 50, {file});
    EXPECT_TRUE(got.empty()) << "not accepted yet";
    List->SetAcceptDroppedFiles(true);
    String before = Dump(List);
    DropFiles(List, 50, 50, {file});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], file);
    EXPECT_EQ(Dump(List), before);
    List->RecreateWnd();
    Pump();
    DropFiles(List, 50, 50, {file});
    EXPECT_EQ(got.size(), 2u) << "the new window is registered again";
    EXPECT_EQ(Dump(List), before);
}

TEST_F(ZQListViewItems, AcceptDroppedFilesSetBeforeTheWindowExistsTakesEffect)
{
    auto* late = new TZQListView(Form);
    // The view has no parent yet and so cannot have a window; the setting must be remembered until
    // there is one.
    late->SetAcceptDroppedFiles(true);
    int drops = 0;
    late->OnFilesDropped = [&](TObject*, const TStrings*, bool&) { ++drops; };
    late->SetParent(Form);
    late->SetBounds(10, 10, 100, 100);
    // The fixture's list covers the same part of the form and would otherwise lie over this one.
    late->BringToFront();
    Pump();
    DropFiles(late, 20, 20, {"/tmp/x"});
    EXPECT_EQ(drops, 1);
}

// ---- Hostile form data ---------------------------------------------------------------------

std::string Int(int32_t V)
{
    // Four bytes, lowest first: Int(258) gives 02 01 00 00. The shift works on the unsigned value,
    // so -5 becomes FB FF FF FF.
    std::string s(4, '\0');
    uint32_t u = uint32_t(V);
    for (int k = 0; k < 4; ++k)
        s[size_t(k)] = char(u >> (8 * k));
    return s;
}

// One well-formed item: image, state, flags, Subs sub-items, caption "ab".
std::string Item(int32_t Subs = 0, int32_t CaptionLength = 2)
{
    // The fields start at bytes 0, 4, 8, 9 and 13, with the caption at 17, so substr(0, 9) in the
    // cases keeps everything before the sub-item count. CaptionLength is only the stated length;
    // the text is two bytes long whatever it says.
    std::string s = Int(0) + Int(-1) + std::string(1, '\1') + Int(Subs) + Int(CaptionLength) + "ab";
    for (int k = 0; k < Subs; ++k)
        s += Int(1) + "x";
    return s;
}

struct THostileCase
{
    std::string Name;
    std::string Bytes;
    std::string Message; // a part of the error's text
};
ZQ_PRINTS_CASE_NAME(THostileCase)

class ZQListViewHostileData : public ZQListViewItems, public ::testing::WithParamInterface<THostileCase>
{
};

TEST_P(ZQListViewHostileData, IsRefusedWithAClearErrorAndChangesNothing)
{
    TMemoryStream stream;
    stream.WriteBuffer(GetParam().Bytes.data(), int64_t(GetParam().Bytes.size()));
    stream.SetPosition(0);
    TListItemInfoList infos;
    try {
        ZQReadListItemData(&stream, infos);
        FAIL() << "accepted";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
    }
    // Items read before the error must not be handed out either; in CutShort the first item is
    // complete.
    EXPECT_TRUE(infos.empty());

    // Through a form file: the error names the problem, the items stay as they were.
    AddItems(2);
    std::string hex;
    // The unsigned type matters: a byte such as 0xFF in a signed char would give a negative index
    // into the digits.
    for (unsigned char c : GetParam().Bytes) {
        const char* digits = "0123456789ABCDEF";
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    String text = "object List: TZQListView\n  Items.ItemData = {\n    " + hex + "}\nend\n";
    EXPECT_THROW(ReadComponentFromText(text, List), Exception);
    EXPECT_EQ(Captions(), "A0,A1");
}

// Each byte string starts with the item count. CutShort announces two items but gives only 10
// bytes of the second, so the data stops one byte into its sub-item count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZQListViewHostileData,
    ::testing::Values(
        THostileCase{"HugeItemCount", Int(0x7FFFFFFF) + Item(), "items cannot fit"},
        THostileCase{"NegativeItemCount", Int(-5), "items cannot fit"},
        THostileCase{"HugeSubItemCount", Int(1) + Item().substr(0, 9) + Int(0x40000000) + Int(2) + "ab",
                     "sub-items of item 0 cannot fit"},
        THostileCase{"HugeCaptionLength", Int(1) + Item(0, 0x7FFFFFF0), "a caption of"},
        THostileCase{"NegativeSubItemLength",
                     Int(1) + Item(0).substr(0, 9) + Int(1) + Int(2) + "ab" + Int(-1),
                     "a sub-item of -1 bytes"},
        THostileCase{"CutShort", Int(2) + Item(1) + Item().substr(0, 10), "ends in the middle"}));

TEST_F(ZQListViewItems, WellFormedDataReadsBack)
{
    TListItemInfoList infos(2);
    infos[0].Caption = "first";
    // The empty sub-item in the middle and the empty caption below are valid zero lengths. They
    // must not be dropped, or "c" would move up a column.
    infos[0].SubItems = {"a", "", "c"};
    infos[1].Caption = "";
    infos[1].Checked = true;
    infos[1].ImageIndex = 4;
    TMemoryStream stream;
    ZQWriteListItemData(&stream, infos);
    // Writing leaves the position at the end, so reading has to start from the beginning again.
    stream.SetPosition(0);
    TListItemInfoList read;
    ZQReadListItemData(&stream, read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].SubItems, (std::vector<String>{"a", "", "c"}));
    EXPECT_TRUE(read[1].Checked);
    EXPECT_EQ(read[1].ImageIndex, 4);
}
} // namespace
