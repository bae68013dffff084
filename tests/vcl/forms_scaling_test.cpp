// Forms read from form files made at another resolution than the screen's are scaled to it:
// client size, the controls' bounds and constraints, and the fonts the file set; fonts the file
// left alone are made for the screen already. ScaleBy scales a form built in code.
#include <cstdlib>

#include "forms_controls.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/NamedCases.h"

namespace {
// A box that keeps a font of its own in form files.
class TFontBox : public TCustomControl
{
    ZQ_CLASS(TFontBox)
public:
    using TCustomControl::TCustomControl;
};
} // namespace

ZQ_IMPLEMENT_CLASS(TFontBox, TCustomControl, [](TClassBuilder<TFontBox>& B) {
    // The font is written only when IsFontStored says so, which lets a box in a form file follow
    // its parent or carry its own font.
    B.Object("Font", &TFontBox::GetFont, &TFontBox::SetFont).Stored(&TFontBox::IsFontStored);
    B.Bool("ParentFont", &TFontBox::GetParentFont, &TFontBox::SetParentFont).Default(true);
})

namespace {
// Builds the form text with one box per font situation: Inherits follows the form, OwnFont sets a
// height, DefaultFont stops following without naming a font. RightEdge adds an anchor and a
// constraint. The Scaled line appears only when it is False.
String FormFile(int PixelsPerInch, bool Scaled = true)
{
    return "object Scaled: TForm\n"
           "  Left = 10\n"
           "  Top = 20\n"
           "  ClientWidth = 300\n"
           "  ClientHeight = 200\n"
           "  Font.Height = -11\n" +
           String(Scaled ? "" : "  Scaled = False\n") + "  PixelsPerInch = " + std::to_string(PixelsPerInch) +
           "\n"
           "  object Inherits: TFontBox\n"
           "    Left = 10\n"
           "    Top = 10\n"
           "    Width = 100\n"
           "    Height = 20\n"
           "  end\n"
           "  object OwnFont: TFontBox\n"
           "    Left = 10\n"
           "    Top = 40\n"
           "    Width = 100\n"
           "    Height = 20\n"
           "    Font.Height = -16\n"
           "    ParentFont = False\n"
           "  end\n"
           "  object DefaultFont: TFontBox\n"
           "    Left = 10\n"
           "    Top = 70\n"
           "    Width = 100\n"
           "    Height = 20\n"
           "    ParentFont = False\n"
           "  end\n"
           "  object RightEdge: TFontBox\n"
           "    Left = 190\n"
           "    Top = 100\n"
           "    Width = 100\n"
           "    Height = 20\n"
           "    Anchors = [akTop, akRight]\n"
           "    Constraints.MinWidth = 50\n"
           "  end\n"
           "end\n";
}

struct TScaleCase
{
    const char* Name;
    int FilePpi, ScreenPpi;
    bool Scaled;
    // ScreenPpi over FilePpi in lowest terms, such as 96/120 = 4/5, but 1/1 when the form is not
    // scaled, however the resolutions differ.
    int M, D; // the expected ratio
};

ZQ_PRINTS_CASE_NAME(TScaleCase)

const TScaleCase ScaleCases[] = {
    {"DesignedAt96ShownAt192", 96, 192, true, 2, 1},
    {"DesignedAt120ShownAt96", 120, 96, true, 4, 5},
    {"SameResolution", 96, 96, true, 1, 1},
    {"NotScaled", 96, 192, false, 1, 1},
};

class FormScaling : public TZQFixture, public ::testing::WithParamInterface<TScaleCase>
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        // The form text names its classes, so they must be registered before a test reads it.
        RegisterClasses({TForm::StaticClass(), TFontBox::StaticClass()});
    }

    static TRect BoundsOf(TControl* C) { return C->GetBoundsRect(); }
};

// Rounded half away from zero, as the platform scales.
int Times(int V, const TScaleCase& C)
{
    // Adding half the divisor rounds to the nearest, and working on the absolute value keeps
    // negative heights symmetric. At 4/5, -11 gives (44 + 2) / 5 = 9, returned as -9.
    int q = (std::abs(V) * C.M + C.D / 2) / C.D;
    return V < 0 ? -q : q;
}

TRect ScaledRect(TRect R, const TScaleCase& C)
{
    // Scales the edges rather than width and height, which could differ by a pixel through
    // rounding. The bounds used here are multiples of 5, so both ways agree: 10 to 110 becomes 8
    // to 88 at 4/5.
    return TRect{Times(R.left, C), Times(R.top, C), Times(R.right, C), Times(R.bottom, C)};
}
} // namespace

TEST_P(FormScaling, AFormFileIsScaledToTheScreen)
{
    const TScaleCase& c = GetParam();
    // Set before the form is created and read, because default fonts and the scaling both depend
    // on the screen's resolution.
    ZQScreenSetPixelsPerInch(c.ScreenPpi);
    auto* form = TForm::CreateNew(nullptr);
    ReadComponentFromText(FormFile(c.FilePpi, c.Scaled), form);
    form->Show();
    Pump();

    EXPECT_EQ(Screen->GetPixelsPerInch(), c.ScreenPpi);
    EXPECT_EQ(form->GetClientWidth(), Times(300, c));
    EXPECT_EQ(form->GetClientHeight(), Times(200, c));
    EXPECT_EQ(form->GetLeft(), 10) << "the form keeps its place";
    // -11 becomes -22 at 2/1 and -9 at 4/5.
    EXPECT_EQ(form->GetFont()->GetHeight(), Times(-11, c));
    auto* inherits = static_cast<TControl*>(form->FindComponent("Inherits"));
    auto* own = static_cast<TControl*>(form->FindComponent("OwnFont"));
    auto* plain = static_cast<TControl*>(form->FindComponent("DefaultFont"));
    auto* right = static_cast<TControl*>(form->FindComponent("RightEdge"));
    EXPECT_EQ(BoundsOf(inherits), ScaledRect(Bounds(10, 10, 100, 20), c));
    EXPECT_EQ(BoundsOf(own), ScaledRect(Bounds(10, 40, 100, 20), c));
    EXPECT_EQ(BoundsOf(right), ScaledRect(Bounds(190, 100, 100, 20), c))
        << "an anchored control is scaled, not moved by its parent's growth";
    EXPECT_EQ(right->GetConstraints()->GetMinWidth(), Times(50, c));
    // Inherits names no font, so it is compared with the form's actual height: it must follow the
    // form, not be scaled a second time.
    EXPECT_EQ(inherits->GetFont()->GetHeight(), form->GetFont()->GetHeight());
    EXPECT_EQ(own->GetFont()->GetHeight(), Times(-16, c));
    EXPECT_EQ(plain->GetFont()->GetHeight(), Times(-11, c))
        << "a control that stops following its parent keeps the parent's font, scaled with it";
    // The form takes on the screen's resolution even in the case that is not scaled.
    EXPECT_EQ(form->GetPixelsPerInch(), c.ScreenPpi);
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FormScaling, ::testing::ValuesIn(ScaleCases), TZQCaseName());

// TEST_F on the parameterized fixture runs once and has no parameter, so GetParam must not be
// called here.
TEST_F(FormScaling, AFontTheFileLeavesAloneIsMadeForTheScreenAlready)
{
    ZQScreenSetPixelsPerInch(192);
    auto* form = TForm::CreateNew(nullptr);
    ReadComponentFromText("object Plain: TForm\n  ClientWidth = 100\n  PixelsPerInch = 96\nend\n", form);
    // The file gives no font, so the height is already right for 192; scaling it by 192/96 would
    // double it.
    EXPECT_EQ(form->GetFont()->GetHeight(), TFont::DefaultHeightAt(192));
    EXPECT_EQ(form->GetFont()->GetSize(), TFont::DefaultSize);
    // The width does double, which shows that the form was scaled and only the font was left out.
    EXPECT_EQ(form->GetClientWidth(), 200);
    delete form;
}

TEST_F(FormScaling, AFontSizeInPointsIsNotScaledAgain)
{
    ZQScreenSetPixelsPerInch(192);
    auto* form = TForm::CreateNew(nullptr);
    ReadComponentFromText("object Sized: TForm\n  Font.Size = 10\n  PixelsPerInch = 96\nend\n", form);
    EXPECT_EQ(form->GetFont()->GetSize(), 10);
    // 10 * 192 / 72 is 26.67, rounded to 27 and negative as a character height. Scaling it again
    // would give -54.
    EXPECT_EQ(form->GetFont()->GetHeight(), -27); // 10 points at 192 pixels per inch
    delete form;
}

TEST_F(FormScaling, AFormWrittenAtOneResolutionReadsBackAtAnother)
{
    ZQScreenSetPixelsPerInch(192);
    auto* big = TForm::CreateNew(nullptr);
    ReadComponentFromText(FormFile(96), big);
    // Written at twice the original size: client width 600, font height -22, and RightEdge at 380.
    String written = WriteComponentToText(big);
    delete big;
    EXPECT_NE(written.find("PixelsPerInch = 192"), String::npos) << written;

    ZQScreenSetPixelsPerInch(96);
    auto* small = TForm::CreateNew(nullptr);
    ReadComponentFromText(written, small);
    // Doubling and then halving loses nothing to rounding, so the original numbers must come back
    // exactly.
    EXPECT_EQ(small->GetClientWidth(), 300);
    EXPECT_EQ(small->GetFont()->GetHeight(), -11);
    auto* plain = static_cast<TControl*>(small->FindComponent("DefaultFont"));
    // DefaultFont had no font in the first text, yet its height must survive the round trip too.
    EXPECT_EQ(plain->GetFont()->GetHeight(), -11);
    EXPECT_EQ(static_cast<TControl*>(small->FindComponent("RightEdge"))->GetLeft(), 190);
    delete small;
}

TEST_F(FormScaling, ScaleByScalesEveryOwnFont)
{
    TForm* form = NewForm(200, 100);
    TFocusBox* box = AddBox(form, "Box", Bounds(10, 10, 50, 20));
    // Makes the font the box's own, so the form's height set next does not replace it.
    box->GetFont()->SetHeight(-12);
    form->GetFont()->SetHeight(-10);
    form->ScaleBy(3, 2);
    // Position and size both grow by 3/2: 10 to 15, 50 to 75, 20 to 30.
    EXPECT_EQ(box->GetBoundsRect(), Bounds(15, 15, 75, 30));
    // -12 * 3/2; a box still following the form would show -15.
    EXPECT_EQ(box->GetFont()->GetHeight(), -18);
    EXPECT_EQ(form->GetFont()->GetHeight(), -15);
}
