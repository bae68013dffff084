// The package's check box on a form: its width following the caption and the font, the empty-control
// message, dropped files, and toggling by mouse, Space and code (with the grey state).
#include "PackageFixture.h"
#include "controls/ZQCheckBox.h"
#include "controls/ZQRadioButton.h"

namespace {
// Checks one box at a time on a 400 by 200 form, comparing what the control reports with what its
// window and a separate text measurement say. NewBox builds the box 150 wide and counts its
// OnClick calls in ClickCount. The size tests rest on one rule: with automatic sizing on and a
// window present, a caption or font change sets the width to the text width plus 22. The other
// tests follow a state change from its source, be it mouse, Space, a message or code, to the event
// and the window.
class ZQCheckBoxTest : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 200);
    }
    // The form owns the box and frees it. Passing false for WithWindow leaves out the explicit
    // HandleNeeded, for a test that wants to change settings before asking for the window.
    TZQCheckBox* NewBox(const String& Caption, bool WithWindow = true)
    {
        auto* b = new TZQCheckBox(Form);
        b->SetParent(Form);
        b->SetBounds(10, 20, 150, 17);
        b->SetCaption(Caption);
        b->OnClick = [this](TObject*) { ++ClickCount; };
        if (WithWindow)
            b->HandleNeeded();
        Pump();
        return b;
    }
    // Measured apart from the control: through the form's canvas with the control's font.
    int CaptionWidth(TControl* C)
    {
        TCanvas* canvas = Form->GetCanvas();
        canvas->GetFont()->Assign(C->GetFont());
        return canvas->TextWidth(C->GetCaption());
    }

    TForm* Form = nullptr;
    // Stays as it is once a test puts its own handler in OnClick.
    int ClickCount = 0;
};
} // namespace

TEST_F(ZQCheckBoxTest, TheWidthFollowsCaptionAndFont)
{
    TZQCheckBox* b = NewBox("x");
    // The expected width hands the caption to TextWidth as it stands, ampersands included. The
    // empty caption comes last, so the check after the loop can count on it.
    for (const char* caption :
         {"Short", "A much longer caption than before", "&Accelerated && doubled", ""}) {
        b->SetCaption(caption);
        EXPECT_EQ(b->GetWidth(), CaptionWidth(b) + 22) << caption;
        EXPECT_EQ(b->GetBoundsRect().left, 10);
        EXPECT_EQ(b->GetHeight(), 17) << "only the width changes";
    }
    EXPECT_EQ(b->GetWidth(), 22) << "an empty caption leaves the glyph's room";

    b->SetCaption("Font test");
    int before = b->GetWidth();
    b->GetFont()->SetSize(b->GetFont()->GetSize() * 2);
    EXPECT_GT(b->GetWidth(), before);
    EXPECT_EQ(b->GetWidth(), CaptionWidth(b) + 22);

    // A parent's font reaches the check box as a font change too.
    b->SetParentFont(true);
    Form->GetFont()->SetSize(20);
    EXPECT_EQ(b->GetWidth(), CaptionWidth(b) + 22);
}

TEST_F(ZQCheckBoxTest, WithAutoSizeOffTheWidthStays)
{
    TZQCheckBox* b = NewBox("Caption");
    b->SetAutoSize(false);
    // Set after switching the flag off, so that 150 is the width which both the caption and the
    // font change must leave alone.
    b->SetWidth(150);
    b->SetCaption("Another caption");
    b->GetFont()->SetSize(30);
    EXPECT_EQ(b->GetWidth(), 150);
    b->SetZQAutoSize(true);
    EXPECT_EQ(b->GetWidth(), CaptionWidth(b) + 22) << "switching it on sizes at once";
    b->SetZQAutoSize(false);
    EXPECT_EQ(b->GetWidth(), CaptionWidth(b) + 22) << "switching it off keeps the width";
    // The qualified call goes past the check box's own GetAutoSize to the one of the base class.
    EXPECT_FALSE(b->TControl::GetAutoSize()) << "the framework's flag stays off";
}

TEST_F(ZQCheckBoxTest, WithoutAWindowTheWidthStaysUntilALaterChange)
{
    auto* b = new TZQCheckBox(Form);
    b->SetBounds(10, 20, 150, 17);
    b->SetCaption("No window yet");
    EXPECT_EQ(b->GetWidth(), 150);
    // Without a window CalcWidth gives back the current width instead of a measured one.
    EXPECT_EQ(b->CalcWidth(), 150);
    b->SetParent(Form); // the form is showing: the window is made now
    Pump();
    ASSERT_TRUE(b->HandleAllocated());
    EXPECT_EQ(b->GetWidth(), 150) << "making the window does not size it";
    b->SetCaption("Now it has one");
    EXPECT_EQ(b->GetWidth(), CaptionWidth(b) + 22);
}

TEST_F(ZQCheckBoxTest, EmptyControlUnchecksCheckedAndGrayedBoxes)
{
    TZQCheckBox* b = NewBox("Box");
    for (TCheckBoxState s : {cbChecked, cbGrayed}) {
        b->SetState(s);
        // SetState fires OnClick as well, so the count starts over here and the 1 below belongs to
        // the message alone.
        ClickCount = 0;
        b->Perform(UM_EMPTYCONTROL);
        EXPECT_EQ(b->GetState(), cbUnchecked);
        EXPECT_EQ(SendMessage(b->GetHandle(), BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED))
            << "the window shows it";
        EXPECT_EQ(ClickCount, 1);
    }
    // The loop left the box unchecked and the count at 1, and both stay.
    b->Perform(UM_EMPTYCONTROL);
    EXPECT_EQ(ClickCount, 1) << "an unchecked box does not change";
}

TEST_F(ZQCheckBoxTest, DroppedFilesReachTheEventOnly)
{
    TZQCheckBox* b = NewBox("Drop here", false);
    std::vector<String> got;
    b->OnFilesDropped = [&](TObject* Sender, const TStrings* Files, bool&) {
        EXPECT_EQ(Sender, b);
        for (int i = 0; i < Files->GetCount(); ++i)
            got.push_back(Files->Get(i));
    };
    DropFiles(b, 30, 8, {"/tmp/ignored.txt"});
    EXPECT_TRUE(got.empty()) << "not accepting drops yet";

    b->SetAcceptDroppedFiles(true); // before the window exists
    // The wish to accept drops came first, so it has to be carried out when the window is made.
    b->HandleNeeded();
    Pump();
    DropFiles(b, 30, 8, {"/tmp/a.txt", "/tmp/b c.txt"});
    EXPECT_EQ(got, (std::vector<String>{"/tmp/a.txt", "/tmp/b c.txt"}));
    EXPECT_EQ(b->GetState(), cbUnchecked);
    EXPECT_EQ(b->GetCaption(), "Drop here") << "no built-in action";

    // A recreated window keeps the registration.
    b->SetAlignment(taLeftJustify);
    // Emptied so that the size of 1 counts only the drop on the new window.
    got.clear();
    DropFiles(b, 30, 8, {"/tmp/again.txt"});
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(ZQCheckBoxTest, MouseAndSpaceToggleAndAllowGrayedAddsTheGreyStep)
{
    TZQCheckBox* b = NewBox("Toggle me");
    Click(b, 6, 8);
    EXPECT_TRUE(b->GetChecked());
    EXPECT_TRUE(b->Focused());
    // Space goes to the focused control, which the click has just made the box.
    Press(VK_SPACE);
    EXPECT_FALSE(b->GetChecked());
    EXPECT_EQ(ClickCount, 2);

    b->SetAllowGrayed(true);
    std::vector<TCheckBoxState> seen;
    b->OnClick = [&](TObject*) { seen.push_back(b->GetState()); };
    for (int i = 0; i < 3; ++i)
        Click(b, 6, 8);
    // From unchecked, three clicks go through grayed and checked back to unchecked, with one event
    // each. The Space that follows begins the cycle again and so gives grayed.
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    Press(VK_SPACE);
    EXPECT_EQ(b->GetState(), cbGrayed);
    EXPECT_EQ(SendMessage(b->GetHandle(), BM_GETCHECK, 0, 0), LRESULT(BST_INDETERMINATE));
}

TEST_F(ZQCheckBoxTest, ChangesInCodeClickOnceAndReachTheWindow)
{
    TZQCheckBox* b = NewBox("Code");
    b->SetChecked(true);
    b->SetChecked(true);
    EXPECT_EQ(ClickCount, 1) << "the same value again is no change";
    EXPECT_EQ(SendMessage(b->GetHandle(), BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
    b->SetState(cbGrayed);
    // Grayed does not count as checked, yet going from checked to grayed is a change and fires
    // OnClick.
    EXPECT_FALSE(b->GetChecked());
    EXPECT_EQ(ClickCount, 2);

    // A new window takes the state and the alignment.
    b->SetAlignment(taLeftJustify);
    // Fetched only after the alignment change, because that change makes a new window and an
    // earlier handle would no longer be valid.
    HWND h = b->GetHandle();
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), LRESULT(BST_INDETERMINATE));
    EXPECT_NE(GetWindowLong(h, GWL_STYLE) & LONG(BS_LEFTTEXT), 0);
    b->SetAlignment(taCenter);
    EXPECT_EQ(b->GetAlignment(), taLeftJustify) << "a check box has only two sides";
}
