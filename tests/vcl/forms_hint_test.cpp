// Hints: the pause before a hint, CM_HINTSHOW, what ends a hint, and the hint window that never
// takes the activation or the focus.
#include "forms_controls.h"

namespace {

// A box whose CM_HINTSHOW handler the test chooses.
class THintedBox : public TFocusBox
{
public:
    using TFocusBox::TFocusBox;
    std::function<void(TCMHintShow)> OnHintShow;
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_HINTSHOW && OnHintShow)
            OnHintShow(TCMHintShow{Message});
        else
            TFocusBox::Dispatch(Message);
    }
};

// A hint window class a control may ask for.
class TOtherHintWindow : public THintWindow
{
    ZQ_CLASS(TOtherHintWindow)
public:
    using THintWindow::THintWindow;
};
ZQ_IMPLEMENT_CLASS(TOtherHintWindow, THintWindow, ZQ_NO_PROPERTIES)

class HintTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm();
        Box = new THintedBox(Form);
        Box->SetBounds(20, 20, 100, 30);
        Box->SetParent(Form);
        Box->SetHint("Save|Saves the file");
        Box->SetShowHint(true);
    }
    bool HintShowing() const
    {
        THintWindow* w = Application->GetHintWindow();
        return w && w->HandleAllocated() && IsWindowVisible(w->GetHandleNoCreate());
    }
    // The pointer rests on the box until the hint shows.
    void ShowBoxHint()
    {
        MouseMove(Box, 10, 10);
        AdvanceTime(Application->GetHintPause());
        ASSERT_TRUE(HintShowing());
    }
    TForm* Form = nullptr;
    THintedBox* Box = nullptr;
};

TEST_F(HintTest, TheShortHintAppearsBelowThePointerAfterHintPauseAndGoesAfterHintHidePause)
{
    MouseMove(Box, 10, 10);
    AdvanceTime(Application->GetHintPause() - 10);
    EXPECT_FALSE(HintShowing());
    AdvanceTime(10);
    ASSERT_TRUE(HintShowing());
    THintWindow* hint = Application->GetHintWindow();
    EXPECT_EQ(hint->GetCaption(), "Save");
    TPoint cursor = ScreenPoint(Box, 10, 10);
    EXPECT_EQ(hint->GetLeft(), cursor.x);
    EXPECT_GT(hint->GetTop(), cursor.y);
    EXPECT_EQ(GetActiveWindow(), Form->GetHandle()) << "the hint does not take the activation";
    // Painted in the hint colours: the background, and darker text somewhere in it.
    TRect client = hint->GetClientRect();
    EXPECT_EQ(Pixel(hint, client.right - 1, 1), GetSysColor(COLOR_INFOBK));
    bool text = false;
    for (int y = 0; y < client.bottom && !text; ++y)
        for (int x = 0; x < client.right && !text; ++x)
            text = Pixel(hint, x, y) != GetSysColor(COLOR_INFOBK);
    EXPECT_TRUE(text);

    MouseMove(Box, 20, 12); // within the control the hint stays
    EXPECT_TRUE(HintShowing());
    AdvanceTime(Application->GetHintHidePause());
    EXPECT_FALSE(HintShowing());
}

TEST_F(HintTest, CMHintShowCanChangeTheHintOrRefuseIt)
{
    THintInfo seen;
    Box->OnHintShow = [&](TCMHintShow Message) {
        seen = *Message.HintInfo();
        Message.HintInfo()->HintStr = "Changed";
        Message.HintInfo()->HintWindowClass = TOtherHintWindow::StaticClass();
    };
    ShowBoxHint();
    EXPECT_EQ(Application->GetHintWindow()->GetCaption(), "Changed");
    EXPECT_NE(dynamic_cast<TOtherHintWindow*>(Application->GetHintWindow()), nullptr);
    EXPECT_EQ(seen.HintControl, Box);
    EXPECT_EQ(seen.HintStr, "Save");
    EXPECT_EQ(seen.CursorPos, (TPoint{10, 10}));
    EXPECT_EQ(seen.CursorRect, Rect(0, 0, 100, 30));
    EXPECT_EQ(seen.HintMaxWidth, Screen->GetWidth());
    EXPECT_EQ(seen.HintColor, clInfoBk);
    EXPECT_EQ(seen.HideTimeout, Application->GetHintHidePause());
    EXPECT_EQ(seen.HintWindowClass, THintWindow::StaticClass());

    MouseMove(Form, 300, 250);
    Box->OnHintShow = [](TCMHintShow Message) { Message.Result = 1; };
    MouseMove(Box, 10, 10);
    AdvanceTime(Application->GetHintPause() * 2);
    EXPECT_FALSE(HintShowing());
}

TEST_F(HintTest, AKeyAClickOrLeavingTheControlEndsTheHint)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"key", [&] { Press(VK_SHIFT); }},
        {"click", [&] { Click(Box, 10, 10); }},
        {"wheel", [&] { Wheel(Box, 1); }},
        {"to the form", [&] { MouseMove(Form, 300, 250); }},
        {"off every window",
         [&] {
             ZQInputMouseMove(2, 2);
             Pump();
         }},
    };
    for (const auto& [name, ending] : endings) {
        ShowBoxHint();
        ending();
        EXPECT_FALSE(HintShowing()) << name;
        MouseMove(Form, 300, 250);
    }
}

TEST_F(HintTest, WithoutShowHintOrHintTextThereIsNoHint)
{
    Application->SetShowHint(false);
    MouseMove(Box, 10, 10);
    AdvanceTime(Application->GetHintPause() * 2);
    EXPECT_FALSE(HintShowing());

    Application->SetShowHint(true);
    Box->SetHint("");
    MouseMove(Box, 12, 12);
    AdvanceTime(Application->GetHintPause() * 2);
    EXPECT_FALSE(HintShowing());
}

TEST_F(HintTest, IdlePublishesTheLongHintOfTheControlUnderThePointer)
{
    int changes = 0;
    Application->OnHint = [&](TObject*) { ++changes; };
    MouseMove(Box, 10, 10);
    Application->HandleMessage(); // nothing queued: the idle work runs
    EXPECT_EQ(Application->GetHint(), "Saves the file");
    MouseMove(Form, 300, 250);
    Application->HandleMessage();
    EXPECT_EQ(Application->GetHint(), "");
    EXPECT_EQ(changes, 2);
}

// A popup that takes clicks itself (the hint window lets them through) but, like the hint window,
// answers WM_MOUSEACTIVATE with MA_NOACTIVATE.
class TClickablePopup : public THintWindow
{
public:
    using THintWindow::THintWindow;
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == WM_NCHITTEST)
            TCustomControl::Dispatch(Message);
        else
            THintWindow::Dispatch(Message);
    }
};

TEST_F(HintTest, APopupThatDoesNotActivateNeverTakesTheFocus)
{
    Box->SetFocus();
    int boxClicks = 0;
    Box->OnClick = [&](TObject*) { ++boxClicks; };

    // Clicks go through the hint window to what lies below.
    ShowBoxHint();
    THintWindow* hint = Application->GetHintWindow();
    hint->ActivateHint(Bounds(Box->ClientToScreen({0, 0}).x, Box->ClientToScreen({0, 0}).y, 50, 20), "over");
    Click(Box, 5, 5);
    EXPECT_EQ(boxClicks, 1);
    EXPECT_EQ(GetFocus(), Box->GetHandle());

    // A popup that does take the click stays without activation and focus, even when it asks.
    auto* popup = new TClickablePopup(nullptr);
    int popupPresses = 0;
    popup->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        ++popupPresses;
        popup->SetFocus();
    };
    popup->ActivateHint(Bounds(600, 500, 80, 20), "popup");
    Pump();
    Click(popup, 5, 5);
    EXPECT_EQ(popupPresses, 1);
    EXPECT_EQ(GetActiveWindow(), Form->GetHandle());
    EXPECT_EQ(GetFocus(), Box->GetHandle());
    EXPECT_TRUE(Form->GetActive());
    delete popup;
}

} // namespace
