// The pickers' popups: their window sizes and place, the colour popup's button row, hot
// tracking by keys, selection, and extreme sizes read from a form file.
#include "GdiFixture.h"
#include "platform/vcl/Streaming.h"

namespace {

// Drives the two pickers as a user would, with focus, keys and mouse clicks, and checks the popup
// window that GetPopupWindow returns, which is null while none is open. Popups are opened with
// Alt+Down or a click and closed by selection, Escape, focus loss or a press elsewhere. The sizes
// and squares are exact pixel values, so a change to the pickers' default layout shows up here.
// The last test feeds in huge property values and checks that the popup still fits the screen.
class ZQPopup : public TZQGdiFixture
{
protected:
    // GetWindowRect answers in screen coordinates and includes the window's frame, so the result
    // can be compared with ClientToScreen points but not with client sizes.
    static TRect WindowRect(TWinControl* C)
    {
        RECT r{};
        GetWindowRect(C->GetHandle(), &r);
        return r;
    }
};

TEST_F(ZQPopup, DefaultPopupSizesIncludeTheDialogFrame)
{
    auto* colors = Add<TZQColorPicker>(10, 10);
    auto* brushes = Add<TZQBrushStylePicker>(10, 60);
    colors->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    ASSERT_NE(colors->GetPopupWindow(), nullptr);
    TRect cw = WindowRect(colors->GetPopupWindow());
    EXPECT_EQ(cw.Width(), 76);
    EXPECT_EQ(cw.Height(), 113);
    // The picker's lower left corner on the screen: the popup hangs from it with no gap and no
    // overlap.
    TPoint below = Form->ClientToScreen(TPoint{colors->GetLeft(), colors->GetTop() + colors->GetHeight()});
    EXPECT_EQ(cw.left, below.x);
    EXPECT_EQ(cw.top, below.y);

    brushes->SetFocus();
    Pump();
    EXPECT_EQ(colors->GetPopupWindow(), nullptr) << "focus loss closes the popup";
    Press(VK_DOWN, {ssAlt});
    ASSERT_NE(brushes->GetPopupWindow(), nullptr);
    TRect bw = WindowRect(brushes->GetPopupWindow());
    EXPECT_EQ(bw.Width(), 64);
    EXPECT_EQ(bw.Height(), 124);
}

TEST_F(ZQPopup, TheColourPopupsSquaresLeaveRoomForItsButton)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    auto* popup = dynamic_cast<TZQColorPopupWindow*>(picker->GetPopupWindow());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DrawHeight(), popup->GetClientHeight() - 19);
    // With four squares to a row, index 19 is the last square of the fifth row (4 * 4 + 3). Its
    // bottom meets the frame, so the rows end exactly where the button's strip begins.
    EXPECT_EQ(popup->RectOfIndex(19).bottom, popup->DrawHeight() - popup->FrameWidth());
    ASSERT_NE(popup->GetOtherButton(), nullptr);
    EXPECT_EQ(popup->GetOtherButton()->GetHeight(), 19);
    EXPECT_EQ(popup->GetOtherButton()->GetTop(), popup->GetClientHeight() - 19);
}

TEST_F(ZQPopup, APickerNearTheScreensBottomOpensItsPopupAbove)
{
    // Puts the form's lower edge 5 pixels above the screen's. The picker then sits 30 pixels above
    // the end of the client area, too low for a popup 113 pixels high to fit beneath it.
    Form->SetTop(ZQScreenSize().cy - Form->GetHeight() - 5);
    Pump();
    auto* picker = Add<TZQColorPicker>(10, Form->GetClientHeight() - 30);
    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    ASSERT_NE(picker->GetPopupWindow(), nullptr);
    TRect w = WindowRect(picker->GetPopupWindow());
    // A window rectangle's bottom is exclusive, so equality means the popup touches the picker
    // without covering its first row.
    EXPECT_EQ(w.bottom, Form->ClientToScreen(TPoint{0, picker->GetTop()}).y) << "it ends at the picker's top";
    EXPECT_EQ(w.left, Form->ClientToScreen(TPoint{picker->GetLeft(), 0}).x);
}

TEST_F(ZQPopup, KeysMoveTheHotSquareAndEnterSelectsAndCloses)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    int changes = 0;
    picker->OnColorChanged = [&](TObject*) { ++changes; };
    picker->SetFocus();
    Pump();
    Press(VK_DOWN);
    EXPECT_EQ(picker->GetPopupWindow(), nullptr) << "Down alone opens nothing";
    Press(VK_DOWN, {ssAlt});
    TZQColorBrushPopupWindow* popup = picker->GetPopupWindow();
    ASSERT_NE(popup, nullptr);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press(VK_DOWN);
    // The first Right lands on square 0 and the second on 1; Down adds a row of four: 1 + 4 = 5.
    EXPECT_EQ(popup->GetHotTrackIdx(), 5);
    Press(VK_LEFT);
    Press(VK_UP);
    // Left goes from 5 to 4, and Up takes off a row: 4 - 4 = 0.
    EXPECT_EQ(popup->GetHotTrackIdx(), 0);
    EXPECT_TRUE(picker->Focused()) << "the arrows stayed with the picker";
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(picker->GetPopupWindow(), nullptr);
    // Down moved the hot square from 0 to 4 just before Enter, so colour 4 is the one taken.
    EXPECT_EQ(picker->GetSelectedColor(), picker->GetColors()->GetColor(4));
    // One change for the whole sequence: moving the hot square reports nothing, only the selection
    // does.
    EXPECT_EQ(changes, 1);
    // The popup is freed from the queue, after the key was handled.
    bool stillOwned = false;
    // The old pointer is only compared as an address here and must not be dereferenced, since the
    // popup is expected to be gone.
    for (int i = 0; i < picker->GetComponentCount(); ++i)
        stillOwned = stillOwned || picker->GetComponent(i) == popup;
    EXPECT_FALSE(stillOwned);
}

TEST_F(ZQPopup, EscapeClosesThePopupOnly)
{
    auto* picker = Add<TZQBrushStylePicker>(10, 10);
    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    ASSERT_NE(picker->GetPopupWindow(), nullptr);
    Press(VK_ESCAPE);
    EXPECT_EQ(picker->GetPopupWindow(), nullptr);
    EXPECT_TRUE(picker->Focused());
}

TEST_F(ZQPopup, SquareThreeOfTheBrushPopupIsTheVerticalHatch)
{
    auto* picker = Add<TZQBrushStylePicker>(10, 10);
    int changes = 0;
    picker->OnBrushStyleChanged = [&](TObject*) { ++changes; };
    Click(picker, 20, 15);
    TZQColorBrushPopupWindow* popup = picker->GetPopupWindow();
    ASSERT_NE(popup, nullptr) << "the brush popup opens on the click";
    // The square's rectangle is in the popup's own client coordinates, so a point 4 pixels in from
    // its corner can be clicked directly.
    TRect r = popup->RectOfIndex(3);
    Click(popup, r.left + 4, r.top + 4);
    EXPECT_EQ(picker->GetBrushStyle(), bsVertical);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker->GetPopupWindow(), nullptr);
}

TEST_F(ZQPopup, APressOnAnotherControlClosesThePopup)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    auto* other = Add<TZQColorGrid>(200, 10);
    MouseDown(picker, 10, 10);
    MouseUp(picker, 10, 10);
    // Checked after the release, so the popup must also survive the button going up again.
    ASSERT_NE(picker->GetPopupWindow(), nullptr) << "the colour popup opens on the press";
    MouseDown(other, 5, 5);
    // Checked before the button is released: the press alone has to close the popup.
    EXPECT_EQ(picker->GetPopupWindow(), nullptr);
    MouseUp(other, 5, 5);
}

TEST_F(ZQPopup, ExtremeSizesFromAFormFileAreKeptToTheScreen)
{
    // Column count times square size is far beyond 32 bits here, so any size worked out from these
    // values has to be limited before it overflows.
    const char* text = "object F: TForm\n"
                       "  object P: TZQColorPicker\n"
                       "    Left = 10\n"
                       "    Top = 10\n"
                       "    ColorCount = 536870911\n"
                       "    SquareSize = 2147483647\n"
                       "    ColumnCount = 2147483647\n"
                       "    DropBtnWidth = 2147483647\n"
                       "  end\n"
                       "  object G: TZQColorGrid\n"
                       "    Left = 100\n"
                       "    Top = 10\n"
                       "    ColumnCount = 2147483647\n"
                       "    ColorCount = 536870911\n"
                       "    OuterFrameWidth = -2147483647\n"
                       "  end\n"
                       "end\n";
    ReadComponentFromText(text, Form);
    Pump();
    // The reader creates the controls, so the test has to find them by the names given in the
    // text.
    auto* picker = dynamic_cast<TZQColorPicker*>(Form->FindComponent("P"));
    ASSERT_NE(picker, nullptr);
    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    ASSERT_NE(picker->GetPopupWindow(), nullptr);
    TRect w = WindowRect(picker->GetPopupWindow());
    SIZE screen = ZQScreenSize();
    EXPECT_LE(w.Width(), screen.cx);
    EXPECT_LE(w.Height(), screen.cy);
    EXPECT_GT(w.Width(), 0);
    Press(VK_ESCAPE);
    auto* grid = dynamic_cast<TZQColorGrid*>(Form->FindComponent("G"));
    ASSERT_NE(grid, nullptr);
    grid->Repaint();
    // The limit applies to what is shown, not to the property: the column count reads back just as
    // the form file gave it.
    EXPECT_EQ(grid->GetColumnCount(), 2147483647);
}

} // namespace
