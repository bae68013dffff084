// The tab control window class through the input functions: its items and TCM_* messages, the
// selection by mouse and keys with the parent's TCN_SELCHANGING veto, the scroll arrows of a row
// that does not fit, hot tracking and the selected tab joined to its page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win/TabControl.h"
#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
// The tests put a tab control under a parent window, act on it with messages or injected mouse and
// key input, and read the result back through TCM_* messages or screen pixels. ParentProc is a
// free function, so it shares its state with the tests through Notes, RefuseChanges and
// OnSelChange, which SetUp resets for each test. Input and painting take effect through the
// message queue, so the helpers pump it before returning. Tab rectangles are in client
// coordinates, while input and pixel reads need screen coordinates; OnScreen converts between
// them.
constexpr const char* ParentClass = "ZQTabTestParent";

std::vector<int> Notes;                // notification codes the parent heard, in order
int RefuseChanges = 0;                 // TCN_SELCHANGING answers TRUE this many times
std::function<void(HWND)> OnSelChange; // runs inside the parent's TCN_SELCHANGE

// The code is recorded before the answer is chosen, so a refused change still shows up in Notes.
// With RefuseChanges at 1 the first TCN_SELCHANGING gets TRUE, which forbids the change, and the
// next one falls through to 0, which allows it.
LRESULT ParentProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(LParam);
        Notes.push_back(hdr->code);
        if (hdr->code == TCN_SELCHANGING && RefuseChanges > 0) {
            --RefuseChanges;
            return TRUE;
        }
        // The hook may destroy the sending control, so nothing reads hdr after it.
        if (hdr->code == TCN_SELCHANGE && OnSelChange)
            OnSelChange(hdr->hwndFrom);
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class TabControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        ZQUseVirtualClock(true);
        Notes.clear();
        RefuseChanges = 0;
        OnSelChange = nullptr;
        ZQRegisterTestWindowClass(ParentClass, ParentProc, COLOR_BTNFACE);
        Parent = CreateWindowEx(0, ParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, nullptr, nullptr,
                                nullptr, nullptr);
    }
    void TearDown() override
    {
        // Dropped before the windows go, so that a hook left by a test cannot run during the
        // reset.
        OnSelChange = nullptr;
        ZQResetWindowSystem();
    }

    // The control sits at (10, 10) in the parent. Captions are appended in order, and since the
    // first tab to arrive becomes selected, a control with captions starts with selection 0.
    HWND MakeTabs(std::vector<std::string> Captions, DWORD Style = 0, int Width = 300)
    {
        // For a child window the menu argument carries the control's id, here 7.
        HWND h = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | Style, 10, 10,
                                Width, 200, Parent, reinterpret_cast<HMENU>(uintptr_t(7)), nullptr, nullptr);
        // The current count is the index just past the last tab, so each caption goes to the end.
        for (std::string& c : Captions)
            Insert(h, int(SendMessage(h, TCM_GETITEMCOUNT, 0, 0)), c);
        ZQPumpWindowMessages();
        return h;
    }
    // Text is taken by value because pszText wants a writable buffer; the copy lives until
    // SendMessage has returned. The result is the new tab's index, or -1 if the insert was
    // refused.
    static LRESULT Insert(HWND H, int Index, std::string Text, int Image = -1, LPARAM Param = 0)
    {
        TCITEM item;
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
        item.pszText = Text.data();
        item.iImage = Image;
        item.lParam = Param;
        return SendMessage(H, TCM_INSERTITEM, WPARAM(Index), reinterpret_cast<LPARAM>(&item));
    }
    static std::string TextOf(HWND H, int Index, int Max = 64)
    {
        std::vector<char> buf(size_t(Max) + 1, 'x');
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = buf.data();
        item.cchTextMax = Max;
        if (!SendMessage(H, TCM_GETITEM, WPARAM(Index), reinterpret_cast<LPARAM>(&item)))
            return "<none>";
        return buf.data();
    }
    // Starts zeroed, so a message that fills in nothing yields an empty rectangle.
    static RECT ItemRect(HWND H, int Index)
    {
        RECT r{};
        SendMessage(H, TCM_GETITEMRECT, WPARAM(Index), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    static int CurSel(HWND H) { return int(SendMessage(H, TCM_GETCURSEL, 0, 0)); }
    static POINT Centre(RECT R) { return POINT{(R.left + R.right) / 2, (R.top + R.bottom) / 2}; }
    static POINT OnScreen(HWND H, POINT P)
    {
        ClientToScreen(H, &P);
        return P;
    }
    // The clock moves on a second first, so that two clicks in a row do not count as a double
    // click. P is in the control's client coordinates.
    static void Click(HWND H, POINT P)
    {
        ZQAdvanceClock(1000);
        POINT s = OnScreen(H, P);
        ZQInputMouseMove(s.x, s.y);
        ZQInputMouseButton(s.x, s.y, zmbLeft, true);
        ZQInputMouseButton(s.x, s.y, zmbLeft, false);
        ZQPumpWindowMessages();
    }
    // Keys go to the window with the focus, so a test sets the focus before calling this.
    static void Key(WORD Vk)
    {
        ZQInputKey(Vk, true);
        ZQInputKey(Vk, false);
        ZQPumpWindowMessages();
    }
    static COLORREF Pixel(HWND H, int X, int Y)
    {
        POINT s = OnScreen(H, POINT{X, Y});
        return ZQScreenPixel(s.x, s.y);
    }
    // Counts the pixels of exactly colour C; the right and bottom edges are outside, as usual for
    // a RECT.
    static int CountOf(HWND H, RECT R, COLORREF C)
    {
        int n = 0;
        for (int y = R.top; y < R.bottom; ++y)
            for (int x = R.left; x < R.right; ++x)
                n += Pixel(H, x, y) == C;
        return n;
    }

    HWND Parent = nullptr;
};

TEST_F(TabControlTest, ItemsKeepTextImageAndParamAndFollowInsertsAndDeletes)
{
    HWND h = MakeTabs({});
    EXPECT_EQ(CurSel(h), -1);
    EXPECT_EQ(Insert(h, 0, "Zwei", 4, 42), 0);
    EXPECT_EQ(CurSel(h), 0) << "the first tab is selected when it arrives";
    // Inserting in front pushes "Zwei" from index 0 to 1, and the selection is expected to go with
    // it.
    EXPECT_EQ(Insert(h, 0, "Eins"), 0);
    EXPECT_EQ(Insert(h, 99, "Drei"), 2) << "an index past the end appends";
    EXPECT_EQ(Insert(h, -1, "Nie"), -1);
    EXPECT_EQ(CurSel(h), 1) << "the selection stays on its tab";
    EXPECT_EQ(SendMessage(h, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(TextOf(h, 0), "Eins");
    EXPECT_EQ(TextOf(h, 5), "<none>");

    TCITEM item;
    // The mask names the fields to fetch. Index 1 is now "Zwei", inserted with image 4 and
    // parameter 42.
    item.mask = TCIF_IMAGE | TCIF_PARAM;
    ASSERT_TRUE(SendMessage(h, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.iImage, 4);
    EXPECT_EQ(item.lParam, 42);

    std::string renamed = "Zwöi";
    item.mask = TCIF_TEXT;
    item.pszText = renamed.data();
    ASSERT_TRUE(SendMessage(h, TCM_SETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(TextOf(h, 1), "Zwöi");
    // Four bytes leave three for text. "Zw" takes two and the "ö" needs two more in UTF-8, so it
    // is dropped whole.
    EXPECT_EQ(TextOf(h, 1, 4), "Zw") << "a short buffer never holds half a character";

    // "Eins" goes, so the selected "Zwi" tab, now renamed, slides from index 1 to 0.
    EXPECT_TRUE(SendMessage(h, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(CurSel(h), 0) << "deleting a tab before the selection moves it along";
    EXPECT_TRUE(SendMessage(h, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(CurSel(h), -1) << "deleting the selected tab leaves none selected";
    EXPECT_FALSE(SendMessage(h, TCM_DELETEITEM, 5, 0));
    // TCM_SETCURSEL answers with the previous selection, which was none; this call does select tab
    // 0, "Drei".
    EXPECT_EQ(SendMessage(h, TCM_SETCURSEL, 0, 0), -1);
    EXPECT_EQ(SendMessage(h, TCM_SETCURSEL, 3, 0), -1) << "an index out of range is refused";
    // Shows that the -1 above was a refusal: the selection made before it still stands.
    EXPECT_EQ(CurSel(h), 0);
    EXPECT_TRUE(SendMessage(h, TCM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(SendMessage(h, TCM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_EQ(CurSel(h), -1);
    EXPECT_TRUE(Notes.empty()) << "changes by message are not notified";
}

TEST_F(TabControlTest, ClickSelectsAfterAskingTheParentWhoMayRefuse)
{
    HWND h = MakeTabs({"One", "Two", "Three"});
    RefuseChanges = 1;
    Click(h, Centre(ItemRect(h, 2)));
    EXPECT_EQ(CurSel(h), 0);
    // No TCN_SELCHANGE follows a veto.
    EXPECT_EQ(Notes, std::vector<int>{TCN_SELCHANGING});
    EXPECT_EQ(GetFocus(), h) << "the click focuses the control even when the change is refused";

    Notes.clear();
    // The one refusal is used up, so the same click now goes through.
    Click(h, Centre(ItemRect(h, 2)));
    EXPECT_EQ(CurSel(h), 2);
    EXPECT_EQ(SendMessage(h, TCM_GETCURFOCUS, 0, 0), 2);
    EXPECT_EQ(Notes, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE}));

    Notes.clear();
    Click(h, Centre(ItemRect(h, 2)));
    Click(h, POINT{250, 12}); // beside the last tab
    EXPECT_TRUE(Notes.empty()) << "clicking the selected tab or no tab changes nothing";
}

TEST_F(TabControlTest, LeftAndRightMoveBetweenTabsAndStopAtTheEnds)
{
    HWND h = MakeTabs({"One", "Two", "Three"});
    SetFocus(h);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(CurSel(h), 2);
    Key(VK_RIGHT);
    EXPECT_EQ(CurSel(h), 2);
    // Refuses the next step only, so the first VK_LEFT leaves the selection at 2; the three after
    // it go to 1, to 0, and then stop at the end.
    RefuseChanges = 1;
    Key(VK_LEFT);
    EXPECT_EQ(CurSel(h), 2);
    Key(VK_LEFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_EQ(CurSel(h), 0);
    EXPECT_EQ(SendMessage(h, TCM_SETCURFOCUS, 1, 0), 0);
    EXPECT_EQ(CurSel(h), 1) << "moving the focus mark moves the selection of tabs";
}

TEST_F(TabControlTest, HitTestItemRectsAndTheDisplayAreaAgree)
{
    HWND h = MakeTabs({"One", "Two", "Three"});
    RECT prev{};
    for (int i = 0; i < 3; ++i) {
        RECT r = ItemRect(h, i);
        EXPECT_GT(r.right, r.left);
        if (i > 0) {
            // Tabs share their edges without gap or overlap; the pixel test for the selected tab
            // relies on that too.
            EXPECT_EQ(r.left, prev.right) << "tab " << i << " follows the one before";
        }
        TCHITTESTINFO hit;
        hit.pt = Centre(r);
        EXPECT_EQ(SendMessage(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), i);
        EXPECT_EQ(hit.flags, TCHT_ONITEM);
        prev = r;
    }
    TCHITTESTINFO miss;
    // Well below the row of tabs, inside the page.
    miss.pt = POINT{150, 150};
    EXPECT_EQ(SendMessage(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&miss)), -1);
    EXPECT_EQ(miss.flags, TCHT_NOWHERE);

    RECT display{0, 0, 300, 200};
    SendMessage(h, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_GE(display.top, ItemRect(h, 0).bottom) << "the display area lies below the tabs";
    EXPECT_GT(display.left, 0);
    EXPECT_LT(display.right, 300);
    EXPECT_LT(display.bottom, 200);
    // TRUE runs the calculation backwards, from display area to control, and must give back
    // exactly the rectangle it started from.
    SendMessage(h, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(display.left, 0);
    EXPECT_EQ(display.top, 0);
    EXPECT_EQ(display.right, 300);
    EXPECT_EQ(display.bottom, 200);
}

TEST_F(TabControlTest, SelectedTabIsRaisedAndJoinedToThePage)
{
    HWND h = MakeTabs({"One", "Two", "Three"});
    SendMessage(h, TCM_SETCURSEL, 1, 0);
    // The new selection has to be painted before pixels are read.
    ZQPumpWindowMessages();
    RECT sel = ItemRect(h, 1), other = ItemRect(h, 2);
    int frameTop = sel.bottom; // the page frame's top edge starts where the row ends
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The page's top edge runs on under the other tabs and is cut away under the selected one.
    EXPECT_NE(Pixel(h, Centre(other).x, frameTop + 1), face);
    // Face colour on both rows of the frame's edge means no line separates the tab from its page.
    EXPECT_EQ(Pixel(h, Centre(sel).x, frameTop), face);
    EXPECT_EQ(Pixel(h, Centre(sel).x, frameTop + 1), face);
    // The selected tab stands out above and beside its own rectangle; the others do not.
    EXPECT_EQ(Pixel(h, Centre(sel).x, sel.top - 2), light);
    EXPECT_EQ(Pixel(h, Centre(other).x, other.top - 2), face);
    EXPECT_EQ(Pixel(h, Centre(other).x, other.top), light);
    // Two pixels to the left lies within the rectangle of tab 0, as neighbours touch, so the
    // selected tab must be drawn over it.
    EXPECT_EQ(Pixel(h, sel.left - 2, Centre(sel).y), light);
}

TEST_F(TabControlTest, HotTrackingColoursTheCaptionUnderThePointer)
{
    struct TCase
    {
        const char* Name;
        DWORD Style;
        bool Hot;
    };
    // The same steps run with and without the style, so the plain control proves that the colour
    // comes from TCS_HOTTRACK.
    for (TCase c : {TCase{"hot tracking", TCS_HOTTRACK, true}, TCase{"plain", 0, false}}) {
        SCOPED_TRACE(c.Name);
        HWND h = MakeTabs({"One", "Two"}, c.Style);
        RECT r = ItemRect(h, 1);
        COLORREF hot = GetSysColor(COLOR_HOTLIGHT);
        EXPECT_EQ(CountOf(h, r, hot), 0);
        POINT s = OnScreen(h, Centre(r));
        ZQInputMouseMove(s.x, s.y);
        ZQPumpWindowMessages();
        // Any pixel of the colour is enough, as the number depends on how the caption's glyphs are
        // drawn.
        EXPECT_EQ(CountOf(h, r, hot) > 0, c.Hot);
        // The message is sent directly while the pointer stays put, so the colour must go because
        // of the message alone.
        SendMessage(h, WM_MOUSELEAVE, 0, 0);
        ZQPumpWindowMessages();
        EXPECT_EQ(CountOf(h, r, hot), 0);
        // The next control is made at the same place and should not share it with this one.
        DestroyWindow(h);
    }
}

TEST_F(TabControlTest, ArrowsScrollARowThatDoesNotFit)
{
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i)
        many.push_back("Page " + std::to_string(i));
    HWND h = MakeTabs(many, 0, 200);
    RECT first = ItemRect(h, 0);
    // The arrows sit at the right end of the row: the rightmost pixels there are the arrow
    // buttons' dark frame, not a tab's.
    int arrowSize = first.bottom - first.top - 2;
    // Points at the middle of each arrow. With tabs 20 high, arrowSize is 18, so the right arrow
    // is aimed at x = 191 and the left one at 173.
    POINT right{200 - arrowSize / 2, first.top + arrowSize / 2};
    POINT left{200 - arrowSize - arrowSize / 2, right.y};
    TCHITTESTINFO hit;
    hit.pt = right;
    EXPECT_EQ(SendMessage(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1) << "arrows are no tab";
    EXPECT_NE(CountOf(h, RECT{200 - 2 * arrowSize, first.top, 200, first.top + arrowSize}, 0), 0);

    Click(h, left);
    EXPECT_EQ(ItemRect(h, 0).left, first.left) << "the row cannot scroll left of its start";
    Click(h, right);
    EXPECT_EQ(ItemRect(h, 1).left, first.left) << "one tab scrolled out at the left";
    EXPECT_EQ(CurSel(h), 0) << "scrolling does not select";
    hit.pt = Centre(ItemRect(h, 1));
    EXPECT_EQ(SendMessage(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    // More clicks than there are tabs, so the row is at its end and the surplus clicks must not
    // scroll beyond it.
    for (int i = 0; i < 20; ++i)
        Click(h, right);
    EXPECT_LE(ItemRect(h, 11).right, 200 - 2 * arrowSize) << "the last tab shows in full at the end";
    Click(h, left);
    // Tab 0 has been selected all along, so selecting it again must still scroll the row.
    SendMessage(h, TCM_SETCURSEL, 0, 0);
    EXPECT_EQ(ItemRect(h, 0).left, first.left) << "selecting a tab scrolls it into view";
}

TEST_F(TabControlTest, ARowScrolledWhileNarrowShowsFromItsStartOnceItFits)
{
    HWND h = MakeTabs({"First page", "Second page", "Third page"}, 0, 120);
    RECT start = ItemRect(h, 0);
    SendMessage(h, TCM_SETCURSEL, 2, 0); // scrolls the row to show the last tab
    // Makes sure the row really was scrolled; without that the check after widening would prove
    // nothing.
    ASSERT_GT(start.left, ItemRect(h, 0).left);
    // Only the width changes, from 120 to 480, which gives all three tabs room.
    SetWindowPos(h, nullptr, 0, 0, 480, 200, SWP_NOMOVE | SWP_NOZORDER);
    ZQPumpWindowMessages();
    EXPECT_EQ(ItemRect(h, 0).left, start.left);
    TCHITTESTINFO hit;
    hit.pt = Centre(ItemRect(h, 0));
    EXPECT_EQ(SendMessage(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0) << "no arrows cover the row";
    // Many tabs, each measured once: a long row still lays out at once.
    std::vector<std::string> many(2000, "A page with a long caption");
    HWND big = MakeTabs(many, 0, 300);
    // Jumps of 97 tabs, from 0 up to 1940, make the control scroll far on each selection.
    for (int i = 0; i < 2000; i += 97)
        SendMessage(big, TCM_SETCURSEL, WPARAM(i), 0);
    SendMessage(big, TCM_SETCURSEL, 1999, 0);
    EXPECT_EQ(CurSel(big), 1999);
    EXPECT_GT(ItemRect(big, 1999).left, 0) << "the last tab scrolled into view";
    EXPECT_LE(ItemRect(big, 1999).right, 300);
}

TEST_F(TabControlTest, ParentMayDestroyTheControlWhenTheSelectionChanges)
{
    HWND h = MakeTabs({"One", "Two"});
    // The control is destroyed inside the notification it is sending, so its own code returns into
    // a window that no longer exists. The click covers the mouse path, with the button release
    // still to come; VK_RIGHT below covers the keyboard path.
    OnSelChange = [](HWND From) { DestroyWindow(From); };
    Click(h, Centre(ItemRect(h, 1)));
    EXPECT_FALSE(IsWindow(h));
    OnSelChange = [](HWND From) { DestroyWindow(From); };
    HWND k = MakeTabs({"One", "Two"});
    SetFocus(k);
    Key(VK_RIGHT);
    EXPECT_FALSE(IsWindow(k));
}
} // namespace
