// TLabel: its size following the caption, how it paints (background, alignment and layout, the
// disabled look, the mnemonic), Alt+mnemonic giving the focus to FocusControl, and form files.
#include "Fixture.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/NamedCases.h"

namespace {

// Checks a label against two yardsticks: text sizes measured by Extent, and the pixels found on
// the composed screen. Size tests change a property and compare the bounds at once, without
// pumping messages, so the setters have to resize the label themselves. Paint tests pump first, so
// that the label is drawn before BoundsWhere or InkBounds scans it. Label normally points at the
// fixture's own label, and Extent uses the font of whatever it points at.
class LabelTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm(300, 200);
        Label = new TLabel(Form);
        Label->SetParent(Form);
        // Set while there is no caption. Tests rely on these numbers: the left edge at 20, the
        // width of 65 and so the right edge at 85.
        Label->SetBounds(20, 20, 65, 17);
    }

    // The caption's extent in the label's font, measured independently of DrawText.
    SIZE Extent(const String& Text) const
    {
        // Measures a single line and counts an ampersand as a character, so callers pass "Name"
        // for a caption of "&Name" when the ampersand is a mark.
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, Label->GetFont()->GetHandle());
        SIZE s;
        GetTextExtentPoint32(dc, Text.c_str(), int(Text.size()), &s);
        // The label's font must be out of the device context before the context is released.
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return s;
    }

    // The smallest rectangle of C's client pixels that pass Test, from one composed screen.
    template <class F> static RECT BoundsWhere(TControl* C, F Test)
    {
        cairo_surface_t* screen = ZQComposeScreen();
        const uint8_t* data = cairo_image_surface_get_data(screen);
        int stride = cairo_image_surface_get_stride(screen);
        // Starts inside out, so the first matching pixel replaces all four sides.
        RECT found{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < C->GetHeight(); ++y)
            for (int x = 0; x < C->GetWidth(); ++x) {
                TPoint s = C->ClientToScreen(TPoint{x, y});
                // The stride is in bytes, so the row is found on the byte pointer before the cast
                // to whole pixels.
                uint32_t px = reinterpret_cast<const uint32_t*>(data + s.y * stride)[s.x];
                // Cairo keeps red in the high colour byte while a COLORREF keeps it in the low
                // one, so the channels are taken apart and put together again.
                if (!Test(RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF)))
                    continue;
                // Right and bottom are exclusive: a single match at (3, 4) gives {3, 4, 4, 5}.
                found = RECT{std::min<LONG>(found.left, x), std::min<LONG>(found.top, y),
                             std::max<LONG>(found.right, x + 1), std::max<LONG>(found.bottom, y + 1)};
            }
        // With no match left is still greater than right, and the caller gets an empty rectangle
        // to compare with RECT{}.
        return found.left > found.right ? RECT{} : found;
    }
    // Smoothed text: its pixels are clearly darker than any background used here.
    static RECT InkBounds(TControl* C)
    {
        // The three channels add up to 765 for white, so this suits light backgrounds. Pure red
        // adds up to 255 and would count as ink, which is why the colour test looks for ink only
        // once the label is transparent.
        return BoundsWhere(C, [](COLORREF P) { return GetRValue(P) + GetGValue(P) + GetBValue(P) < 300; });
    }

    TForm* Form = nullptr;
    TLabel* Label = nullptr;
};

} // namespace

TEST_F(LabelTest, AutoSizeFollowsTheCaptionAndTheFont)
{
    EXPECT_TRUE(Label->GetAutoSize());
    EXPECT_EQ(Label->GetWidth(), 65) << "a new label keeps its size until it has a caption";

    Label->SetCaption("Hi");
    EXPECT_EQ(Label->GetWidth(), Extent("Hi").cx);
    EXPECT_EQ(Label->GetHeight(), Extent("Hi").cy);
    Label->SetCaption("Hello, world");
    EXPECT_EQ(Label->GetWidth(), Extent("Hello, world").cx);
    EXPECT_EQ(Label->GetLeft(), 20);

    int height = Label->GetHeight();
    // The caption is not set again, so the font change alone has to resize the label.
    Label->GetFont()->SetHeight(-30);
    EXPECT_GT(Label->GetHeight(), height);
    EXPECT_EQ(Label->GetWidth(), Extent("Hello, world").cx);

    // An empty text has no height of its own to measure, so a single space supplies the line
    // height.
    Label->SetCaption("");
    EXPECT_EQ(Label->GetHeight(), Extent(" ").cy) << "an empty caption keeps one line";
}

TEST_F(LabelTest, WithoutAutoSizeTheBoundsStay)
{
    Label->SetAutoSize(false);
    Label->SetCaption("A caption much wider than the label");
    EXPECT_EQ(Label->GetBoundsRect(), Bounds(20, 20, 65, 17));
    // The caption was set while AutoSize was off; switching it on must size the label without a
    // new caption.
    Label->SetAutoSize(true);
    EXPECT_EQ(Label->GetWidth(), Extent("A caption much wider than the label").cx)
        << "sized when switched on";
}

TEST_F(LabelTest, RightJustifiedAutoSizeKeepsTheRightEdge)
{
    Label->SetAlignment(taRightJustify);
    Label->SetCaption("Name");
    int right = Label->GetLeft() + Label->GetWidth();
    // The right edge stays at 85 from the original bounds, so a wider caption has to move the left
    // edge.
    EXPECT_EQ(right, 20 + 65);
    Label->SetCaption("A longer name");
    EXPECT_EQ(Label->GetLeft() + Label->GetWidth(), right);
    EXPECT_EQ(Label->GetWidth(), Extent("A longer name").cx);
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsDown)
{
    Label->SetCaption("one two three four");
    int oneLine = Label->GetHeight();
    Label->SetWordWrap(true);
    // Room for the word "three" and 4 pixels more, so the five words set next have to break over
    // several lines.
    Label->SetWidth(Extent("three").cx + 4);
    Label->SetCaption("one two three four five"); // sized again with the narrow width
    EXPECT_LE(Label->GetWidth(), Extent("three").cx + 4);
    EXPECT_GE(Label->GetHeight(), 3 * oneLine);
}

TEST_F(LabelTest, ShowAccelCharDecidesWhetherTheAmpersandIsAMarkOrText)
{
    Label->SetCaption("&Name");
    EXPECT_EQ(Label->GetWidth(), Extent("Name").cx);
    // Changing the property must resize the label at once, now with the ampersand counted as text.
    Label->SetShowAccelChar(false);
    EXPECT_EQ(Label->GetWidth(), Extent("&Name").cx);
}

TEST_F(LabelTest, OpaqueLabelFillsWithItsColourTransparentOneShowsTheParent)
{
    Label->SetAutoSize(false);
    Label->SetBounds(20, 20, 120, 30);
    Label->SetCaption("x");
    Label->SetColor(clRed);
    Pump();
    // The point (110, 25) is near the bottom right corner of the 120 by 30 label, clear of the
    // small "x" at the top left, so it shows pure background.
    EXPECT_EQ(Pixel(Label, 110, 25), COLORREF(ColorToRGB(clRed)));
    Label->SetTransparent(true);
    Pump();
    EXPECT_EQ(Pixel(Label, 110, 25), COLORREF(ColorToRGB(Form->GetColor())));
    EXPECT_NE(InkBounds(Label), RECT{}) << "the caption is still drawn";
}

namespace {
// One alignment and layout pair with the cell of a three by three grid in which the caption must
// sit.
struct TPlaceCase
{
    const char* Name;
    TAlignment Alignment;
    TTextLayout Layout;
    int Column, Row; // third of the label the caption's centre falls in: 0, 1, 2
};
ZQ_PRINTS_CASE_NAME(TPlaceCase)

class LabelPlacement : public LabelTest, public ::testing::WithParamInterface<TPlaceCase>
{
};
} // namespace

TEST_P(LabelPlacement, CaptionSitsWhereAlignmentAndLayoutSay)
{
    const TPlaceCase& c = GetParam();
    Label->SetAutoSize(false);
    Label->SetBounds(20, 20, 240, 90);
    Label->SetCaption("Wm");
    Label->SetAlignment(c.Alignment);
    Label->SetLayout(c.Layout);
    Pump();
    RECT ink = InkBounds(Label);
    // An empty rectangle would work out as column 0 and row 0 and let the LeftTop case pass with
    // nothing drawn.
    ASSERT_NE(ink, RECT{});
    // Integer division turns the centre into a third: a centre at x = 120 gives 360 / 240 = 1, and
    // one at 230 gives 690 / 240 = 2.
    EXPECT_EQ((ink.left + ink.right) / 2 * 3 / 240, c.Column);
    EXPECT_EQ((ink.top + ink.bottom) / 2 * 3 / 90, c.Row);
}

// Covers each alignment and each layout at least once. LeftBottom and RightCenter have different
// columns and rows, so mixing up the two directions would show.
INSTANTIATE_TEST_SUITE_P(LabelPlaces, LabelPlacement,
                         ::testing::Values(TPlaceCase{"LeftTop", taLeftJustify, tlTop, 0, 0},
                                           TPlaceCase{"CenterCenter", taCenter, tlCenter, 1, 1},
                                           TPlaceCase{"RightBottom", taRightJustify, tlBottom, 2, 2},
                                           TPlaceCase{"LeftBottom", taLeftJustify, tlBottom, 0, 2},
                                           TPlaceCase{"RightCenter", taRightJustify, tlCenter, 2, 1}),
                         TZQCaseName());

TEST_F(LabelTest, DisabledCaptionIsEtched)
{
    Label->SetCaption("Grey");
    Pump();
    const COLORREF text = COLORREF(ColorToRGB(Label->GetFont()->GetColor()));
    const COLORREF highlight = COLORREF(ColorToRGB(clBtnHighlight));
    // An exact match finds only fully covered pixels; the smoothed edges of the letters are mixed
    // colours and do not count.
    RECT normal = BoundsWhere(Label, [&](COLORREF P) { return P == text; });
    ASSERT_NE(normal, RECT{});
    // The highlight colour must be absent beforehand, or finding it later would prove nothing.
    ASSERT_EQ(BoundsWhere(Label, [&](COLORREF P) { return P == highlight; }), RECT{});

    Label->SetEnabled(false);
    Pump();
    EXPECT_EQ(BoundsWhere(Label, [&](COLORREF P) { return P == text; }), RECT{})
        << "no text in the font colour";
    EXPECT_NE(BoundsWhere(Label, [&](COLORREF P) { return P == highlight; }), RECT{}) << "a highlight copy";
    // The shadow copy must cover the same rectangle as the enabled text did, so disabling does not
    // shift the caption.
    EXPECT_EQ(BoundsWhere(Label, [&](COLORREF P) { return P == COLORREF(ColorToRGB(clBtnShadow)); }), normal);
}

TEST_F(LabelTest, AltAndTheMnemonicFocusTheFocusControl)
{
    auto* first = new TCustomEdit(Form);
    first->SetParent(Form);
    first->SetBounds(100, 60, 100, 21);
    auto* target = new TCustomEdit(Form);
    target->SetParent(Form);
    target->SetBounds(100, 100, 100, 21);
    Label->SetCaption("&Name");
    Label->SetFocusControl(target);
    // The focus starts on the other edit, so a move to the target can be seen.
    first->SetFocus();
    Pump();

    auto altType = [&](const char* Ch) {
        ZQInputKey(VK_MENU, true);
        Pump();
        Type(Ch);
        ZQInputKey(VK_MENU, false);
        Pump();
    };
    altType("x");
    EXPECT_EQ(GetFocus(), first->GetHandle()) << "not the label's mnemonic";
    altType("n");
    EXPECT_EQ(GetFocus(), target->GetHandle());

    // The label forgets a focus control that goes away.
    first->SetFocus();
    Pump();
    // The label does not own the target. It must clear its pointer when the target dies, or the
    // Alt+N below would use a deleted control.
    delete target;
    EXPECT_EQ(Label->GetFocusControl(), nullptr);
    altType("n");
    EXPECT_EQ(GetFocus(), first->GetHandle());
}

TEST_F(LabelTest, FormFileNamesTheFocusControlAndAutoSizeAppliesAfterLoading)
{
    RegisterClasses({TForm::StaticClass(), TLabel::StaticClass(), TCustomEdit::StaticClass()});
    auto* form = TForm::CreateNew(nullptr);
    // The label comes before the control it names: the name is resolved once everything is read.
    ReadComponentFromText(R"(object Dialog: TForm
  object Caption1: TLabel
    Left = 8
    Top = 8
    Width = 200
    Height = 40
    Caption = '&Name'
    FocusControl = NameEdit
    Transparent = True
  end
  object NameEdit: TCustomEdit
    Left = 80
    Top = 8
  end
end
)",
                          form);
    auto* label = dynamic_cast<TLabel*>(form->FindComponent("Caption1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetFocusControl(), form->FindComponent("NameEdit"));
    EXPECT_TRUE(label->GetTransparent());
    Label = label; // Extent measures in this label's font
    // The file says Width = 200, but AutoSize is on by default, so after loading the width must be
    // that of the caption.
    EXPECT_EQ(label->GetWidth(), Extent("Name").cx);

    String text = WriteComponentToText(form);
    EXPECT_NE(text.find("FocusControl = NameEdit"), String::npos);
    EXPECT_NE(text.find("Transparent = True"), String::npos);
    EXPECT_EQ(text.find("AutoSize"), String::npos) << "the default is not written";
    EXPECT_EQ(text.find("WordWrap"), String::npos);
}
