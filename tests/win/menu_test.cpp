// Menus of the window system: the menu bar in the non-client area and the tracked menus, driven
// through the input functions.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/Windows.h"
#include "tests/support/TestWindows.h"

namespace {
std::vector<UINT> Commands;

LRESULT CommandRecorder(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    if (Msg == WM_COMMAND)
        Commands.push_back(LOWORD(WParam));
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

class WindowMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZQResetWindowSystem();
        Commands.clear();
        ZQRegisterTestWindowClass("MenuOwner", CommandRecorder, COLOR_WINDOW);
        Wnd = CreateWindowEx(0, "MenuOwner", "Owner", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                             100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
        SetActiveWindow(Wnd);
        Bar = CreateMenu();
        File = CreatePopupMenu();
        AppendMenu(File, MF_STRING, 11, "&Open\tCtrl+O");
        AppendMenu(File, MF_STRING | MF_GRAYED, 12, "&Save");
        AppendMenu(File, MF_SEPARATOR, 0, nullptr);
        Recent = CreatePopupMenu();
        AppendMenu(Recent, MF_STRING, 21, "&First");
        AppendMenu(File, MF_POPUP, reinterpret_cast<UINT_PTR>(Recent), "&Recent");
        AppendMenu(File, MF_STRING, 13, "E&xit");
        Edit = CreatePopupMenu();
        AppendMenu(Edit, MF_STRING, 31, "&Copy");
        AppendMenu(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(File), "&File");
        AppendMenu(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Edit), "&Edit");
        SetMenu(Wnd, Bar);
        ZQPumpWindowMessages();
    }
    void TearDown() override { ZQResetWindowSystem(); }

    void Key(WORD Vk)
    {
        ZQInputKey(Vk, true);
        ZQInputKey(Vk, false);
        ZQPumpWindowMessages();
    }
    void ClickAt(POINT P)
    {
        ZQInputMouseButton(P.x, P.y, zmbLeft, true);
        ZQInputMouseButton(P.x, P.y, zmbLeft, false);
        ZQPumpWindowMessages();
    }
    // A screen point inside the bar item Index (File and Edit are narrower than 45 pixels).
    POINT BarPoint(int Index) const
    {
        RECT wr;
        GetWindowRect(Wnd, &wr);
        return POINT{wr.left + 8 + Index * 45, ClientTop() - 8};
    }
    int ClientTop() const
    {
        POINT o{0, 0};
        ClientToScreen(Wnd, &o);
        return o.y;
    }
    // The open menus: the visible windows of the menu class, bottom to top.
    static std::vector<HWND> OpenMenus()
    {
        std::vector<HWND> out;
        for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char name[16] = {};
            GetClassName(h, name, sizeof name);
            if (std::string(name) == "#32768" && IsWindowVisible(h))
                out.insert(out.begin(), h);
        }
        return out;
    }

    HWND Wnd = nullptr;
    HMENU Bar = nullptr, File = nullptr, Edit = nullptr, Recent = nullptr;
};
} // namespace

TEST_F(WindowMenu, TheBarSitsBelowTheCaptionAndMovesTheClientAreaDown)
{
    RECT wr;
    GetWindowRect(Wnd, &wr);
    int withBar = ClientTop() - wr.top;
    SetMenu(Wnd, nullptr);
    int without = ClientTop() - wr.top;
    EXPECT_EQ(withBar - without, GetSystemMetrics(SM_CYMENU));
    SetMenu(Wnd, Bar);
    ZQPumpWindowMessages();
    LRESULT hit = SendMessage(Wnd, WM_NCHITTEST, 0, MAKELPARAM(BarPoint(0).x, BarPoint(0).y));
    EXPECT_EQ(hit, HTMENU);
    // The bar is painted in the menu colour where no text is.
    EXPECT_EQ(ZQScreenPixel(wr.right - 20, ClientTop() - 3), GetSysColor(COLOR_MENU));
}

TEST_F(WindowMenu, ClickOpensArrowsMoveAndEnterChooses)
{
    ClickAt(BarPoint(0));
    ASSERT_EQ(OpenMenus().size(), 1u);
    EXPECT_TRUE(ZQMenuIsTracking());
    // A click highlights no item; Down goes to Open, then to the grayed Save (highlighted like
    // any item), then past the separator to Recent.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RETURN); // Recent: opens its submenu
    ASSERT_EQ(OpenMenus().size(), 2u);
    Key(VK_ESCAPE); // one level at a time
    EXPECT_EQ(OpenMenus().size(), 1u);
    Key(VK_DOWN);
    Key(VK_RETURN); // Exit
    EXPECT_TRUE(OpenMenus().empty());
    EXPECT_FALSE(ZQMenuIsTracking());
    EXPECT_EQ(Commands, std::vector<UINT>{13});
}

TEST_F(WindowMenu, KeysOfTheBar)
{
    // Alt+letter opens the matching menu; Right moves to the next bar item with its menu open.
    ZQInputKey(VK_MENU, true);
    Key('F');
    ZQInputKey(VK_MENU, false);
    ZQPumpWindowMessages();
    ASSERT_EQ(OpenMenus().size(), 1u);
    Key(VK_RIGHT);
    ASSERT_EQ(OpenMenus().size(), 1u);
    Key('C'); // the accelerator of Copy in the Edit menu
    EXPECT_EQ(Commands, std::vector<UINT>{31});
    // F10 gives the bar the keyboard without opening a menu; Esc leaves it.
    Key(VK_F10);
    EXPECT_TRUE(ZQMenuIsTracking());
    EXPECT_TRUE(OpenMenus().empty());
    Key(VK_ESCAPE);
    EXPECT_FALSE(ZQMenuIsTracking());
    // A lone Alt does the same.
    Key(VK_MENU);
    EXPECT_TRUE(ZQMenuIsTracking());
    Key(VK_DOWN);
    EXPECT_EQ(OpenMenus().size(), 1u);
    Key(VK_MENU);
    EXPECT_FALSE(ZQMenuIsTracking());
}

TEST_F(WindowMenu, MouseHotTracksSubmenusAndAClickOutsideCloses)
{
    ClickAt(BarPoint(0));
    std::vector<HWND> open = OpenMenus();
    ASSERT_EQ(open.size(), 1u);
    RECT mr;
    GetWindowRect(open[0], &mr);
    // A grayed item does nothing when clicked.
    int itemH = 0;
    {
        RECT cr;
        GetClientRect(open[0], &cr);
        itemH = (cr.bottom - 6 - 8) / 4;
    }
    POINT save{mr.left + 30, mr.top + 3 + itemH + itemH / 2};
    ClickAt(save);
    EXPECT_TRUE(Commands.empty());
    EXPECT_EQ(OpenMenus().size(), 1u);
    // Over Recent, its submenu opens to the side.
    POINT recent{mr.left + 30, mr.top + 3 + 2 * itemH + 8 + itemH / 2};
    ZQInputMouseMove(recent.x, recent.y);
    ZQPumpWindowMessages();
    open = OpenMenus();
    ASSERT_EQ(open.size(), 2u);
    RECT sr;
    GetWindowRect(open[1], &sr);
    EXPECT_GT(sr.left, mr.right - 10);
    // The highlighted item is drawn in the highlight colour.
    EXPECT_EQ(ZQScreenPixel(mr.left + 8, recent.y), GetSysColor(COLOR_HIGHLIGHT));
    // A press outside closes every menu and reaches nothing else.
    ClickAt(POINT{mr.right + 200, mr.bottom + 50});
    EXPECT_TRUE(OpenMenus().empty());
    EXPECT_FALSE(ZQMenuIsTracking());
}

TEST_F(WindowMenu, APopupMenuChoosesOnRelease)
{
    TrackPopupMenu(Edit, TPM_RIGHTBUTTON, 300, 300, 0, Wnd, nullptr);
    ASSERT_EQ(OpenMenus().size(), 1u);
    RECT mr;
    GetWindowRect(OpenMenus()[0], &mr);
    EXPECT_EQ(mr.left, 300);
    ZQInputMouseMove(mr.left + 20, mr.top + 8);
    ZQInputMouseButton(mr.left + 20, mr.top + 8, zmbRight, false);
    ZQPumpWindowMessages();
    EXPECT_EQ(Commands, std::vector<UINT>{31});
    EXPECT_TRUE(OpenMenus().empty());
}
