// The package's radio button on a form: its width following the caption (not the font), grouping
// among the radio buttons of one parent, the arrow keys moving the choice, and dropped files.
#include "PackageFixture.h"
#include "controls/ZQCheckBox.h"
#include "controls/ZQRadioButton.h"

namespace {
// Each test starts with a fresh 400 by 300 form and fills it through NewRadio. The buttons'
// OnClick appends the sender to Clicked, so one vector shows which buttons fired and in which
// order, whether the mouse, an arrow key or code moved the choice. CaptionWidth and WindowChecked
// look at the result from outside the control, through the form's canvas and the window's own
// check state.
class ZQRadioButtonTest : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 300);
    }
    // The form owns the button even when Parent is another control, so the form frees it.
    // HandleNeeded makes sure there is a window before the button is returned, since without one a
    // width would not follow the caption. Row 1 gives a top of 35.
    TZQRadioButton* NewRadio(TWinControl* Parent, const String& Caption, int Row)
    {
        auto* r = new TZQRadioButton(Form);
        r->SetParent(Parent);
        r->SetBounds(10, 10 + 25 * Row, 150, 17);
        r->SetCaption(Caption);
        r->OnClick = [this](TObject* Sender) { Clicked.push_back(static_cast<TZQRadioButton*>(Sender)); };
        r->HandleNeeded();
        Pump();
        return r;
    }
    // Measures with a copy of the control's font, so the control's own calculation is not tested
    // against itself. The canvas keeps that font afterwards.
    int CaptionWidth(TControl* C)
    {
        TCanvas* canvas = Form->GetCanvas();
        canvas->GetFont()->Assign(C->GetFont());
        return canvas->TextWidth(C->GetCaption());
    }
    static bool WindowChecked(TZQRadioButton* R)
    {
        return SendMessage(R->GetHandle(), BM_GETCHECK, 0, 0) == LRESULT(BST_CHECKED);
    }

    TForm* Form = nullptr;
    std::vector<TZQRadioButton*> Clicked;
};
} // namespace

TEST_F(ZQRadioButtonTest, WithAutoSizeTheWidthFollowsTheCaptionButNotTheFont)
{
    TZQRadioButton* r = NewRadio(Form, "Radio", 0);
    EXPECT_FALSE(r->GetAutoSize()) << "off by default";
    r->SetCaption("Still fixed");
    EXPECT_EQ(r->GetWidth(), 150);

    r->SetAutoSize(true);
    EXPECT_EQ(r->GetWidth(), CaptionWidth(r) + 22) << "switching it on sizes at once";
    r->SetCaption("A longer radio caption");
    EXPECT_EQ(r->GetWidth(), CaptionWidth(r) + 22);
    r->SetCaption("");
    // With no text the sum is 0 + 22, so only the fixed part remains.
    EXPECT_EQ(r->GetWidth(), 22);
    EXPECT_EQ(r->GetHeight(), 17);

    r->SetCaption("Font");
    // Kept as a number, because after the font change CaptionWidth would already measure in the
    // larger font.
    int before = r->GetWidth();
    r->GetFont()->SetSize(r->GetFont()->GetSize() * 3);
    EXPECT_EQ(r->GetWidth(), before) << "a font change does not resize it";
    r->SetCaption("Font!");
    EXPECT_EQ(r->GetWidth(), CaptionWidth(r) + 22) << "the next caption change measures in the new font";
}

TEST_F(ZQRadioButtonTest, CheckingOneUnchecksTheOthersOfTheSameParentOnly)
{
    // A plain control serves as the second parent: a and b sit on the form, c and d in this box,
    // which makes two groups.
    auto* box = new TCustomControl(Form);
    box->SetParent(Form);
    box->SetBounds(200, 10, 180, 120);
    TZQRadioButton* a = NewRadio(Form, "A", 0);
    TZQRadioButton* b = NewRadio(Form, "B", 1);
    auto* check = new TZQCheckBox(Form);
    check->SetParent(Form);
    check->SetBounds(10, 100, 100, 17);
    check->SetChecked(true);
    TZQRadioButton* c = NewRadio(box, "C", 0);
    TZQRadioButton* d = NewRadio(box, "D", 1);

    Click(a, 5, 8);
    Click(c, 5, 8);
    EXPECT_TRUE(a->GetChecked());
    EXPECT_TRUE(c->GetChecked()) << "another parent, another group";
    Click(b, 5, 8);
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(a->GetChecked());
    EXPECT_FALSE(WindowChecked(a));
    EXPECT_TRUE(c->GetChecked());
    EXPECT_TRUE(check->GetChecked()) << "check boxes are no radio buttons";
    // When b takes the check from a, a gets no entry of its own.
    EXPECT_EQ(Clicked, (std::vector<TZQRadioButton*>{a, c, b})) << "only checking clicks";

    // In code as well.
    d->SetChecked(true);
    EXPECT_FALSE(c->GetChecked());
    EXPECT_TRUE(b->GetChecked());
    Click(b, 5, 8);
    // Checking d in code made the fourth entry.
    EXPECT_EQ(Clicked.size(), 4u) << "clicking the checked one changes nothing";
    EXPECT_TRUE(b->GetTabStop());
    EXPECT_FALSE(a->GetTabStop()) << "only the choice is a tab stop";
}

TEST_F(ZQRadioButtonTest, TheArrowKeysMoveTheChoice)
{
    TZQRadioButton* a = NewRadio(Form, "A", 0);
    TZQRadioButton* b = NewRadio(Form, "B", 1);
    TZQRadioButton* c = NewRadio(Form, "C", 2);
    Click(a, 5, 8);
    Press(VK_DOWN);
    EXPECT_TRUE(b->Focused());
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(a->GetChecked());
    Press(VK_DOWN);
    Press(VK_UP);
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(c->GetChecked());
    // Down, Down, Up leads from a over b and c back to b, and each step fires OnClick just as a
    // mouse click does.
    EXPECT_EQ(Clicked, (std::vector<TZQRadioButton*>{a, b, c, b}));
}

TEST_F(ZQRadioButtonTest, DroppedFilesReachTheEventOnceSomeoneRegisteredTheWindow)
{
    TZQRadioButton* r = NewRadio(Form, "Drop", 0);
    std::vector<String> got;
    r->OnFilesDropped = [&](TObject*, const TStrings* Files, bool&) { got.push_back(Files->Get(0)); };
    DropFiles(r, 20, 8, {"/tmp/x.txt"});
    EXPECT_TRUE(got.empty()) << "the radio button registers nothing itself";
    // The same drop that was lost above arrives after this call, because the system delivers files
    // only to a registered window.
    DragAcceptFiles(r->GetHandle(), TRUE);
    DropFiles(r, 20, 8, {"/tmp/x.txt"});
    EXPECT_EQ(got, std::vector<String>{"/tmp/x.txt"});
    EXPECT_FALSE(r->GetChecked());
}
