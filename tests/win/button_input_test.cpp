// Push buttons under the mouse and the keyboard: when they show pushed, when they click, focus and
// capture, and the BM_* and WM_GETDLGCODE answers.
#include "button_fixture.h"

namespace {
// In parent coordinates, 80 by 25 pixels. The two points below are relative to the button, so
// Outside is 140,30 on the parent.
const RECT Place{20, 20, 100, 45};
const POINT Inside{30, 10};
const POINT Outside{120, 10}; // right of the button, still over the parent
} // namespace

TEST_F(ButtonFixture, MousePressPushesFocusesAndCapturesAndReleaseOverItClicks)
{
    // The id differs from MakeButton's default of 5, so the check on the note proves that this one
    // travelled.
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK", 42);
    Press(b, Inside);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(GetCapture(), b);
    EXPECT_EQ(State(b), BST_PUSHED | BST_FOCUS);
    EXPECT_EQ(Clicks(b), 0) << "the press alone does not click";

    Release(b, Inside);
    EXPECT_EQ(Clicks(b), 1);
    // Guards the access to Notes[0], and also shows that the click brought no second notification.
    ASSERT_EQ(Notes.size(), 1u);
    EXPECT_EQ(Notes[0].Id, 42);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(State(b), BST_FOCUS);
}

TEST_F(ButtonFixture, PushedFollowsThePointerAndOnlyAReleaseOverTheButtonClicks)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    Press(b, Inside);
    MoveTo(b, Outside);
    EXPECT_EQ(State(b) & BST_PUSHED, 0u) << "pushed only while the pointer is over it";
    EXPECT_EQ(GetCapture(), b) << "the capture stays while the button is held";
    // Only the capture brings this release to the button, as the pointer is over the parent.
    Release(b, Outside);
    EXPECT_EQ(Clicks(b), 0);
    EXPECT_EQ(GetCapture(), nullptr);

    // Out and back in before the release: that is a click.
    Press(b, Inside);
    MoveTo(b, Outside);
    // Coming back must push the button again without a new press, because the capture was kept all
    // along.
    MoveTo(b, Inside);
    EXPECT_NE(State(b) & BST_PUSHED, 0u);
    Release(b, Inside);
    EXPECT_EQ(Clicks(b), 1);
}

TEST_F(ButtonFixture, LosingTheCaptureCancelsThePress)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    Press(b, Inside);
    // The state is read with no pump in between, so the button has to react to the loss within
    // this call.
    ReleaseCapture();
    EXPECT_EQ(State(b) & BST_PUSHED, 0u);
    // The release is over the button, but its press was cancelled, so it must not count as a
    // click.
    Release(b, Inside);
    EXPECT_EQ(Clicks(b), 0);
}

TEST_F(ButtonFixture, SpaceClicksOnItsRelease)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    SetFocus(b);
    Key(VK_SPACE, true);
    EXPECT_NE(State(b) & BST_PUSHED, 0u);
    // A second key-down without a key-up must neither click nor add to the count: one release
    // gives one click.
    Key(VK_SPACE, true); // auto-repeat
    EXPECT_EQ(Clicks(b), 0);
    Key(VK_SPACE, false);
    EXPECT_EQ(Clicks(b), 1);
    EXPECT_EQ(State(b) & BST_PUSHED, 0u);
}

TEST_F(ButtonFixture, SpaceWithoutItsPressOnTheButtonDoesNotClick)
{
    HWND a = MakeButton(BS_PUSHBUTTON, Place, "A", 1);
    HWND b = MakeButton(BS_PUSHBUTTON, RECT{120, 20, 200, 45}, "B", 2);
    // Released on a button that got the focus while Space was down elsewhere.
    SetFocus(a);
    Key(VK_SPACE, true);
    // Takes the focus from a while Space is down, so a must drop its pushed look. The key-up then
    // goes to b, which never saw the key-down.
    SetFocus(b);
    Key(VK_SPACE, false);
    EXPECT_EQ(Clicks(a), 0) << "the focus left while Space was down";
    EXPECT_EQ(Clicks(b), 0);
    EXPECT_EQ(State(a) & BST_PUSHED, 0u);
}

TEST_F(ButtonFixture, BmClickClicksAndTakesTheFocus)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    // SendMessage returns after the click has run its course, so no pump is needed and the capture
    // must already be free.
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(Clicks(b), 1);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonFixture, DisabledButtonIgnoresPressesAndBmClick)
{
    // MakeButton combines this with its own style bits, so the button is disabled from its
    // creation.
    HWND b = MakeButton(BS_PUSHBUTTON | WS_DISABLED, Place, "OK");
    Press(b, Inside);
    Release(b, Inside);
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(Clicks(b), 0);
    EXPECT_NE(GetFocus(), b);
}

TEST_F(ButtonFixture, BmSetStateAndGetState)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    EXPECT_EQ(State(b), 0u);
    SendMessage(b, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(State(b), BST_PUSHED);
    // Pushed and focus are separate bits: taking the focus keeps the pushed state, and clearing
    // that state below keeps the focus.
    SetFocus(b);
    EXPECT_EQ(State(b), BST_PUSHED | BST_FOCUS);
    SendMessage(b, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(State(b), BST_FOCUS);
    EXPECT_EQ(Clicks(b), 0) << "setting the state is no click";
}

TEST_F(ButtonFixture, DialogCodeFollowsTheStyleThatBmSetStyleSets)
{
    HWND b = MakeButton(BS_PUSHBUTTON, Place, "OK");
    // A dialog uses this answer to tell the default button from other push buttons, so it has to
    // follow the current style and not the one given at creation.
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // BS_TYPEMASK cuts out the button type, since the style word also holds window bits such as
    // WS_TABSTOP.
    EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK, LONG(BS_DEFPUSHBUTTON));
    EXPECT_NE(GetWindowLong(b, GWL_STYLE) & WS_TABSTOP, 0) << "only the type bits change";
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonFixture, ParentMayDestroyTheButtonWhileItHearsTheClick)
{
    // Both ways of clicking; a button that touched its state after notifying would read freed memory.
    HWND byMouse = MakeButton(BS_PUSHBUTTON, Place, "Mouse", 1);
    HWND byKey = MakeButton(BS_PUSHBUTTON, RECT{120, 20, 200, 45}, "Key", 2);
    // This runs inside the parent's WM_COMMAND handler, so the window is gone before the button's
    // own code gets control back.
    OnCommand = [](HWND From) { DestroyWindow(From); };
    Press(byMouse, Inside);
    Release(byMouse, Inside);
    EXPECT_FALSE(IsWindow(byMouse));
    // Keys go to the focused window, so the second button needs the focus before Space can press
    // it.
    SetFocus(byKey);
    Key(VK_SPACE, true);
    Key(VK_SPACE, false);
    EXPECT_FALSE(IsWindow(byKey));
    // One note for each button, read from the list itself because Clicks would have to ask a
    // destroyed window for its id.
    EXPECT_EQ(Notes.size(), 2u);
}
