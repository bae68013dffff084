// The list view window class without the framework: its items, sub-items, sorting and state
// messages, the notifications a click sends in order (with the parent's LVN_ITEMCHANGING veto),
// a virtual list asked only for the rows it paints, and a parent that destroys the list view
// from inside a notification.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/win/CommCtrl.h"
#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
// Runs list views under a parent window whose procedure logs each WM_NOTIFY it receives. The
// globals below link that procedure to the tests: a test sets Refuse or OnNote, sends messages or
// simulated input, pumps the queue, then reads Notes or Asked. They outlive a single test, so
// SetUp resets them before it creates the parent. The parameterised test at the end repeats one
// input sequence and destroys the list view at a different notification each time.
constexpr const char* ParentClass = "ZQListTestParent";

std::vector<int> Notes;                // notification codes the parent heard, in order
bool Refuse = false;                   // LVN_ITEMCHANGING answers TRUE
std::set<int> Asked;                   // rows LVN_GETDISPINFO asked for
std::function<void(HWND, int)> OnNote; // runs inside the parent's handling of every notification

// Logs the code first, then answers text requests, then runs OnNote. The header is read once more
// for the return value, so it has to remain readable even when OnNote destroys the sender.
LRESULT ParentProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(LParam);
        Notes.push_back(hdr->code);
        if (hdr->code == LVN_GETDISPINFO) {
            auto* di = reinterpret_cast<NMLVDISPINFO*>(hdr);
            // An ordered set drops repeated requests, and its first and last elements are the
            // lowest and highest row asked for.
            Asked.insert(di->item.iItem);
            // Text is written only when it was requested and a buffer was given, cut to the
            // buffer's size. Item 7, sub-item 1 becomes "row 7/1".
            if ((di->item.mask & LVIF_TEXT) && di->item.pszText)
                std::snprintf(di->item.pszText, size_t(di->item.cchTextMax), "row %d/%d", di->item.iItem,
                              di->item.iSubItem);
        }
        if (OnNote)
            OnNote(hdr->hwndFrom, hdr->code);
        return hdr->code == LVN_ITEMCHANGING && Refuse ? TRUE : 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class ListViewWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        // Time then moves by ZQAdvanceClock, which ClickItem uses to space its clicks.
        ZQUseVirtualClock(true);
        Notes.clear();
        Asked.clear();
        Refuse = false;
        OnNote = nullptr;
        ZQRegisterTestWindowClass(ParentClass, ParentProc, COLOR_BTNFACE);
        Parent = CreateWindowEx(0, ParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr,
                                nullptr, nullptr);
    }
    void TearDown() override
    {
        // Cleared before the windows go, so a notification sent during the reset cannot run a
        // lambda left by the test.
        OnNote = nullptr;
        ZQResetWindowSystem();
    }
    // Adds two columns of 120 pixels, so that sub-item 1 exists for Insert and the header has
    // something to click.
    HWND MakeList(DWORD Style)
    {
        HWND h = CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | Style, 10, 10, 400, 300, Parent,
                                nullptr, nullptr, nullptr);
        int index = 0;
        for (const char* c : {"Name", "Size"}) {
            LVCOLUMN col;
            col.mask = LVCF_TEXT | LVCF_WIDTH;
            col.pszText = const_cast<char*>(c);
            col.cx = 120;
            SendMessage(h, LVM_INSERTCOLUMN, WPARAM(index++), reinterpret_cast<LPARAM>(&col));
        }
        return h;
    }
    // Appends a row by using the current count as its index, then sets sub-item 1 in a second
    // message. The strings are taken by value because the item structure needs a writable pointer.
    static int Insert(HWND H, std::string Text, LPARAM Param, std::string Sub = "")
    {
        LVITEM it;
        it.mask = LVIF_TEXT | LVIF_PARAM;
        it.iItem = int(SendMessage(H, LVM_GETITEMCOUNT, 0, 0));
        it.pszText = Text.data();
        it.lParam = Param;
        int at = int(SendMessage(H, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it)));
        LVITEM sub;
        sub.iSubItem = 1;
        sub.pszText = Sub.data();
        SendMessage(H, LVM_SETITEMTEXT, WPARAM(at), reinterpret_cast<LPARAM>(&sub));
        return at;
    }
    // Starts with an empty buffer, so the result is an empty string if the control writes nothing;
    // longer text is limited to 63 characters.
    static std::string Text(HWND H, int Item, int SubItem = 0)
    {
        char buf[64] = "";
        LVITEM it;
        it.iSubItem = SubItem;
        it.pszText = buf;
        it.cchTextMax = sizeof buf;
        SendMessage(H, LVM_GETITEMTEXT, WPARAM(Item), reinterpret_cast<LPARAM>(&it));
        return buf;
    }
    static void ClickItem(HWND H, int Item)
    {
        // The left field is also an input: it names the part of the item whose rectangle is
        // wanted, and the reply overwrites it.
        RECT r{LVIR_LABEL, 0, 0, 0};
        SendMessage(H, LVM_GETITEMRECT, WPARAM(Item), reinterpret_cast<LPARAM>(&r));
        POINT p{r.left + 3, (r.top + r.bottom) / 2};
        // Item rectangles are in client coordinates, while the input functions take screen
        // positions.
        ClientToScreen(H, &p);
        // A full second between clicks keeps two clicks on the same item from counting as a double
        // click.
        ZQAdvanceClock(1000);
        ZQInputMouseMove(p.x, p.y);
        ZQInputMouseButton(p.x, p.y, zmbLeft, true);
        ZQInputMouseButton(p.x, p.y, zmbLeft, false);
        ZQPumpWindowMessages();
    }
    static bool Selected(HWND H, int Item)
    {
        return SendMessage(H, LVM_GETITEMSTATE, WPARAM(Item), LVIS_SELECTED) != 0;
    }

    HWND Parent = nullptr;
};

TEST_F(ListViewWindow, ItemsKeepTheirSubItemsAndSortByTheCallersComparison)
{
    HWND h = MakeList(LVS_REPORT);
    // The third argument is the sort key: 3, 1, 2 in insertion order, which sorts to apple, fig,
    // pear.
    Insert(h, "pear", 3, "30");
    Insert(h, "apple", 1, "10");
    Insert(h, "fig", 2, "20");
    EXPECT_EQ(SendMessage(h, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(Text(h, 0, 1), "30");
    ClickItem(h, 2); // fig
    // The comparison receives the items' lParam values, not their indices. The unary plus turns
    // the lambda into a plain function pointer, which the cast requires.
    ASSERT_TRUE(SendMessage(h, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(+[](LPARAM A, LPARAM B, LPARAM) {
                                return int(A - B);
                            })));
    EXPECT_EQ(Text(h, 0) + "," + Text(h, 1) + "," + Text(h, 2), "apple,fig,pear");
    EXPECT_EQ(Text(h, 1, 1), "20") << "sub-items move with their item";
    EXPECT_TRUE(Selected(h, 1)) << "and so does the selection";
    EXPECT_EQ(SendMessage(h, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 1);
    LVFINDINFO find;
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    find.psz = "PE";
    // The search is by prefix and ignores case, so "PE" finds pear at index 2; -1 starts before
    // the first item.
    EXPECT_EQ(SendMessage(h, LVM_FINDITEM, WPARAM(-1), reinterpret_cast<LPARAM>(&find)), 2);
    EXPECT_TRUE(SendMessage(h, LVM_DELETEITEM, 0, 0));
    EXPECT_EQ(Text(h, 0), "fig");
    EXPECT_EQ(SendMessage(h, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 0)
        << "the focus moved up with its item";
}

TEST_F(ListViewWindow, AClickAsksTheParentFirstAndTellsItAfterwards)
{
    HWND h = MakeList(LVS_REPORT);
    Insert(h, "one", 1);
    Insert(h, "two", 2);
    // Discards whatever creating and filling the list reported, leaving just the click's
    // notifications.
    Notes.clear();
    Refuse = true;
    ClickItem(h, 1);
    EXPECT_FALSE(Selected(h, 1)) << "LVN_ITEMCHANGING refused it";
    Refuse = false;
    // Drops the refused attempt, whose LVN_ITEMCHANGING would otherwise be first in the list.
    Notes.clear();
    ClickItem(h, 1);
    EXPECT_TRUE(Selected(h, 1));
    // Keeps only the two state notifications, so others sent by the click do not affect the order
    // check.
    std::vector<int> states;
    for (int n : Notes)
        if (n == LVN_ITEMCHANGING || n == LVN_ITEMCHANGED)
            states.push_back(n);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], LVN_ITEMCHANGING);
    EXPECT_EQ(states[1], LVN_ITEMCHANGED);
    EXPECT_EQ(Notes.back(), NM_CLICK);
}

TEST_F(ListViewWindow, AVirtualListAsksOnlyForThePaintedRows)
{
    HWND h = MakeList(LVS_REPORT | LVS_OWNERDATA);
    SendMessage(h, LVM_SETITEMCOUNT, 1000000, 0);
    ZQPumpWindowMessages();
    int page = int(SendMessage(h, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_FALSE(Asked.empty());
    // Rows 0 to page - 1 are fully visible, and row number page may show partly at the bottom
    // edge.
    EXPECT_LE(*Asked.rbegin(), page);
    EXPECT_EQ(Text(h, 999999, 1), "row 999999/1");
    // Needed because reading the text of row 999999 just above was recorded as a request too.
    Asked.clear();
    SendMessage(h, LVM_ENSUREVISIBLE, 500000, 0);
    ZQPumpWindowMessages();
    ASSERT_FALSE(Asked.empty());
    // The row is scrolled in at the bottom. With a page of 15 that shows about 499986 to 500000,
    // plus a partial row 500001.
    EXPECT_GE(*Asked.begin(), 500000 - page);
    EXPECT_LE(*Asked.rbegin(), 500000 + 1);
}

// Name becomes the test's suffix as well as part of the failure message, so it must be unique and
// made of letters, digits or underscores.
struct TDestroyCase
{
    const char* Name;
    int Code;
};

class ListViewDestroyed : public ListViewWindow, public ::testing::WithParamInterface<TDestroyCase>
{
};

// The parent destroys the list view while it is telling something: nothing may touch it after.
TEST_P(ListViewDestroyed, InsideANotificationCausedByInput)
{
    HWND h = MakeList(LVS_REPORT | LVS_EDITLABELS);
    Insert(h, "one", 1);
    Insert(h, "two", 2);
    ZQPumpWindowMessages();
    int code = GetParam().Code;
    // Captures the code by value and checks the handle first, so a further matching notification
    // does not destroy the window twice.
    OnNote = [code](HWND From, int Code) {
        if (Code == code && IsWindow(From))
            DestroyWindow(From);
    };
    // The same steps run for every code. Once the list view is gone, the remaining input simply
    // finds no list to act on.
    ClickItem(h, 0);         // LVN_ITEMCHANGING / LVN_ITEMCHANGED / NM_CLICK
    SetFocus(h);             // the list view may be gone: SetFocus of a stale handle does nothing
    ZQInputKey(VK_F2, true); // LVN_BEGINLABELEDIT
    ZQInputKey(VK_F2, false);
    ZQPumpWindowMessages();
    ZQInputKey(VK_RETURN, true); // LVN_ENDLABELEDIT
    ZQInputKey(VK_RETURN, false);
    ZQPumpWindowMessages();
    // Only reached with a live window when none of the earlier steps sent the code. The point lies
    // in the header above the first column.
    if (IsWindow(h)) {
        POINT header{20, 5};
        ClientToScreen(h, &header);
        ZQInputMouseButton(header.x, header.y, zmbLeft, true); // LVN_COLUMNCLICK
        ZQInputMouseButton(header.x, header.y, zmbLeft, false);
        ZQPumpWindowMessages();
    }
    // The handle is dead only if the wanted notification arrived, so this also proves that the
    // input produced it.
    EXPECT_FALSE(IsWindow(h)) << GetParam().Name << " was never sent";
    EXPECT_TRUE(IsWindow(Parent));
}

INSTANTIATE_TEST_SUITE_P(Codes, ListViewDestroyed,
                         ::testing::Values(TDestroyCase{"ItemChanging", LVN_ITEMCHANGING},
                                           TDestroyCase{"ItemChanged", LVN_ITEMCHANGED},
                                           TDestroyCase{"Click", NM_CLICK},
                                           TDestroyCase{"BeginLabelEdit", LVN_BEGINLABELEDIT},
                                           TDestroyCase{"EndLabelEdit", LVN_ENDLABELEDIT},
                                           TDestroyCase{"ColumnClick", LVN_COLUMNCLICK}),
                         [](const auto& Info) { return std::string(Info.param.Name); });
} // namespace
