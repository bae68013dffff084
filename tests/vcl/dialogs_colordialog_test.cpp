// The standard colour dialog driven on its modal loop through the input functions: a basic
// colour picked with the mouse or the keys, RGB values typed, OK and Cancel, the full dialog,
// custom colours in and out (malformed entries ignored), and the HLS conversion behind it.
#include "Fixture.h"
#include "platform/vcl/Dialogs.h"
#include "support/LaterTimer.h"
#include "support/NamedCases.h"

namespace {

// Execute does not return until the dialog closes. A test therefore queues its input with WhenOpen
// first, calls Execute, and checks the answer afterwards.
class ColorDialog : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        NewForm();
    }
    void TearDown() override
    {
        // An action still waiting would otherwise run during a later test, with references to
        // variables that are gone.
        ZQLaterActions().clear();
        TZQFixture::TearDown();
    }
    // Runs Action on the dialog once it is up.
    static void WhenOpen(std::function<void(TColorDialogForm*)> Action)
    {
        // Action is copied into the queue because WhenOpen has returned by the time it runs. What
        // Action itself refers to lives in the test, which is then inside Execute.
        ZQLater(50, [Action] {
            TColorDialogForm* dlg = TColorDialog::ActiveDialogForm();
            // Leaves just this lambda, so without a dialog the action is skipped and the null
            // pointer is not used.
            ASSERT_NE(dlg, nullptr);
            Action(dlg);
        });
    }
    void ClickCell(TColorSwatches* S, int Index)
    {
        TRect r = S->CellRect(Index);
        Click(S, r.left + 4, r.top + 4);
    }
    // Selects the edit's text and types Text over it.
    void TypeInto(TCustomEdit* Edit, const String& Text)
    {
        // The click gives the edit the focus, which Type needs. With the old text selected, the
        // typed text replaces it instead of being inserted.
        Click(Edit, 3, 3);
        Edit->SetSelStart(0);
        Edit->SetSelLength(int(Edit->GetText().size()));
        Type(Text);
    }
};

TEST_F(ColorDialog, ABasicColourClickedAndOkIsTheAnswer)
{
    TColorDialog dialog(nullptr);
    // Starts as true so that the false expected below can come only from the open dialog.
    bool full = true;
    WhenOpen([&](TColorDialogForm* dlg) {
        full = dlg->GetFullOpen();
        ClickCell(dlg->BasicColors(), 8); // the basic red
        Click(dlg->OkButton(), 5, 5);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_FALSE(full);
    // A TColor holds red in its lowest byte, then green, then blue, so 0x0000FF is pure red.
    EXPECT_EQ(dialog.GetColor(), TColor(0x0000FF));
}

TEST_F(ColorDialog, CancelKeepsTheColour)
{
    TColorDialog dialog(nullptr);
    dialog.SetColor(TColor(0x112233));
    WhenOpen([&](TColorDialogForm* dlg) {
        // A colour is picked before Cancel, so the test shows that the choice is dropped and not
        // merely that nothing was chosen.
        ClickCell(dlg->BasicColors(), 8);
        Click(dlg->CancelButton(), 5, 5);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.GetColor(), TColor(0x112233));
}

TEST_F(ColorDialog, KeysPickABasicColourAndEnterConfirms)
{
    TColorDialog dialog(nullptr);
    WhenOpen([&](TColorDialogForm* dlg) {
        // Rows are 8 cells long: from cell 0, Down goes to 8 and Right to 9. The click also gives
        // the swatches the focus for the keys.
        ClickCell(dlg->BasicColors(), 0);
        Press(VK_DOWN);
        Press(VK_RIGHT);
        Press(VK_RETURN);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetColor(), TColor(0x00FFFF)) << "basic colour 9, yellow";
}

TEST_F(ColorDialog, EscapeCancels)
{
    TColorDialog dialog(nullptr);
    WhenOpen([&](TColorDialogForm* dlg) {
        ClickCell(dlg->BasicColors(), 3);
        Press(VK_ESCAPE);
    });
    EXPECT_FALSE(dialog.Execute());
}

TEST_F(ColorDialog, TypedRgbValuesInTheFullDialog)
{
    TColorDialog dialog(nullptr);
    THlsColor shown;
    WhenOpen([&](TColorDialogForm* dlg) {
        EXPECT_FALSE(dlg->GetFullOpen());
        Click(dlg->DefineButton(), 5, 5);
        EXPECT_TRUE(dlg->GetFullOpen());
        EXPECT_TRUE(dlg->ValueEdit(0)->GetVisible());
        TypeInto(dlg->ValueEdit(0), "200");
        TypeInto(dlg->ValueEdit(1), "100");
        TypeInto(dlg->ValueEdit(2), "999"); // beyond the channel: kept to 255
        EXPECT_EQ(dlg->ValueEdit(2)->GetText(), "255");
        // THlsColor is ordered hue, luminance, saturation, but the edits are hue (3), saturation
        // (4), luminance (5), so 5 is read before 4.
        shown = THlsColor{std::stoi(dlg->ValueEdit(3)->GetText()), std::stoi(dlg->ValueEdit(5)->GetText()),
                          std::stoi(dlg->ValueEdit(4)->GetText())};
        Click(dlg->OkButton(), 5, 5);
    });
    ASSERT_TRUE(dialog.Execute());
    // Edits 0, 1 and 2 are red, green and blue: C8, 64 and FF in hexadecimal make 0xFF64C8.
    EXPECT_EQ(dialog.GetColor(), TColor(200 | 100 << 8 | 255 << 16));
    EXPECT_EQ(shown, ColorRGBToHLS(dialog.GetColor())) << "the Hue/Sat/Lum edits follow";
}

TEST_F(ColorDialog, TheLuminanceBarAndFieldChangeTheColour)
{
    TColorDialog dialog(nullptr);
    // Starts from red, so a result of black must come from the click on the bar.
    dialog.SetColor(TColor(0x0000FF));
    dialog.SetOptions({cdFullOpen});
    WhenOpen([&](TColorDialogForm* dlg) {
        EXPECT_TRUE(dlg->GetFullOpen()) << "cdFullOpen opens the dialog expanded";
        TLumBar* bar = dlg->LumBar();
        // The last row inside the bar is its height less one; a click at the height itself would
        // fall outside.
        Click(bar, 3, bar->GetClientHeight() - 1); // the bottom: black
        Click(dlg->OkButton(), 5, 5);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetColor(), TColor(0));
}

TEST_F(ColorDialog, CustomColoursGoInAndComeOutAndMalformedEntriesAreIgnored)
{
    TColorDialog dialog(nullptr);
    TStrings* custom = dialog.GetCustomColors();
    // The letter names the cell, A for 0, B for 1 and so on, and the value is a TColor in
    // hexadecimal. The next entry shows that lower case and spaces round the sign are accepted.
    custom->Add("ColorA=FF0000");
    custom->Add("colorc = 00ff00");
    custom->Add("ColorQ=123456");  // no such cell
    custom->Add("ColorB=XYZ");     // not hexadecimal
    custom->Add("ColorD=1234567"); // too long
    custom->Add("no equals sign");
    TColor a = 0, b = 0, c = 0;
    WhenOpen([&](TColorDialogForm* dlg) {
        a = dlg->CustomColors()->GetCellColor(0);
        b = dlg->CustomColors()->GetCellColor(1);
        c = dlg->CustomColors()->GetCellColor(2);
        Click(dlg->DefineButton(), 5, 5);
        ClickCell(dlg->BasicColors(), 12);
        // Makes cell 5 the target of Add. Basic colour 12 is clicked again afterwards, so that it
        // is the current colour when Add copies it.
        ClickCell(dlg->CustomColors(), 5);
        ClickCell(dlg->BasicColors(), 12);
        Click(dlg->AddButton(), 5, 5); // into cell 5, the last custom cell clicked
        Click(dlg->OkButton(), 5, 5);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(a, TColor(0xFF0000));
    EXPECT_EQ(b, clWhite) << "a malformed entry leaves its cell as it was";
    EXPECT_EQ(c, TColor(0x00FF00));
    // OK rewrites the list with one entry per cell, so the malformed lines are gone. Get(5) below
    // needs the full list.
    ASSERT_EQ(custom->GetCount(), 16);
    EXPECT_EQ(custom->Get(0), "ColorA=FF0000");
    EXPECT_EQ(custom->Get(5), "ColorF=FFFF00") << "basic colour 12 (cyan) added";
}

struct THlsCase
{
    const char* Name;
    TColor Rgb;
    THlsColor Hls;
};
ZQ_PRINTS_CASE_NAME(THlsCase)

class ColorHls : public ::testing::TestWithParam<THlsCase>
{
};

TEST_P(ColorHls, ConvertsBothWays)
{
    // Both directions use the same row, so a rounding error in either one shows.
    EXPECT_EQ(ColorRGBToHLS(GetParam().Rgb), GetParam().Hls);
    EXPECT_EQ(ColorHLSToRGB(GetParam().Hls), GetParam().Rgb);
}

// Hue runs in steps of 40: red 0, yellow 40, green 80, blue 160. Colours without saturation have
// the fixed hue 160. Grey tests the rounding: 120 * 255 / 240 is 127.5, which must come back as
// 128 (0x80).
const THlsCase HlsCases[] = {
    {"black", TColor(0x000000), {160, 0, 0}},     {"white", TColor(0xFFFFFF), {160, 240, 0}},
    {"red", TColor(0x0000FF), {0, 120, 240}},     {"green", TColor(0x00FF00), {80, 120, 240}},
    {"blue", TColor(0xFF0000), {160, 120, 240}},  {"grey", TColor(0x808080), {160, 120, 0}},
    {"yellow", TColor(0x00FFFF), {40, 120, 240}},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, ColorHls, ::testing::ValuesIn(HlsCases), TZQCaseName());

} // namespace
