/*
 * Checks colour values against their names, their text forms and the RGB values they resolve to.
 * System colours are negative numbers that ColorToRGB looks up in the current scheme, while plain
 * colours keep red in the low byte and pass through. Text conversion prefers a known name and
 * falls back to a number.
 */
#include <gtest/gtest.h>

#include "platform/vcl/Graphics.h"

TEST(Color, SystemColorsResolveThroughTheSchemeAndRgbPassesThrough)
{
    // The platform's encoding: top byte 0xFF, the COLOR_ index below.
    EXPECT_EQ(clBtnFace, int32_t(0xFF00000F));
    EXPECT_EQ(clMenuBar, int32_t(0xFF00001E));
    EXPECT_LT(clWindowText, 0);
    EXPECT_EQ(ColorToRGB(clBtnFace), int32_t(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(ColorToRGB(clHighlight), int32_t(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(ColorToRGB(clInfoBk), int32_t(GetSysColor(COLOR_INFOBK)));
    EXPECT_NE(ColorToRGB(clWindow), ColorToRGB(clWindowText));
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
    // clNone and clDefault are markers, not colours, so they come back unchanged.
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    EXPECT_EQ(ColorToRGB(clDefault), clDefault);
}

TEST(Color, EveryNamedColorRoundTripsThroughItsIdent)
{
    for (const auto& [value, name] : ColorIdents.Entries) {
        int32_t c = 0;
        ASSERT_TRUE(IdentToColor(name, c)) << name;
        EXPECT_EQ(c, value) << name;
        String back;
        ASSERT_TRUE(ColorToIdent(c, back)) << name;
        // Aliases (clLtGray, clDkGray) write as the colour's main name and read back as the same value.
        EXPECT_EQ(StringToColor(back), value) << name;
        EXPECT_EQ(StringToColor(ColorToString(c)), c) << name;
    }
    String s;
    EXPECT_TRUE(ColorToIdent(clSilver, s));
    EXPECT_EQ(s, "clSilver");
    EXPECT_FALSE(ColorToIdent(0x123456, s));
    int32_t c = 0;
    EXPECT_FALSE(IdentToColor("clNoSuchColor", c));
}

TEST(Color, StringsNameHexOrDecimal)
{
    // The numbers cover both notations and the sign: -16777201 is the signed reading of
    // 0xFF00000F, which is clBtnFace, and $00FF0000 is blue because blue is the third byte.
    struct Case
    {
        const char* Text;
        TColor Value;
    } cases[] = {
        {"clRed", clRed}, {"CLBTNFACE", clBtnFace},   {"clLtGray", clSilver},   {"$00FF0000", clBlue},
        {"255", clRed},   {"$FF000010", clBtnShadow}, {"-16777201", clBtnFace}, {"$1FFFFFFF", clNone},
    };
    for (const Case& k : cases)
        EXPECT_EQ(StringToColor(k.Text), k.Value) << k.Text;
    EXPECT_EQ(ColorToString(clWindowText), "clWindowText");
    EXPECT_EQ(ColorToString(0x00123456), "$00123456");
    // A value with the system colour's top byte but no name is still written in hex.
    EXPECT_EQ(ColorToString(TColor(0xFF000040)), "$FF000040");
    // The last string needs 33 bits, one more than a colour holds, so it must be refused and not
    // cut short.
    for (const char* bad : {"", "clReddish", "$", "12x", "$100000000"})
        EXPECT_THROW(StringToColor(bad), EConvertError) << bad;
}
