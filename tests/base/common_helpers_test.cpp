/*
 * Checks small helpers for number ranges, UTF-8 text and exceptions by comparing their results
 * with fixed expectations. The tests share no state and need no order. Where many inputs matter, a
 * local table is walked in a loop and the failure message prints the inputs, as the line alone
 * would not tell which row failed. Much of the text is non-ASCII on purpose, because the helpers
 * have to work by character and not by byte.
 */
#include <gtest/gtest.h>

#include "base/ZQCommon.h"

namespace {

TEST(ZQBoundedInt, ClampsAndLetsTheChosenBoundWinWhenTheyCross)
{
    struct TCase
    {
        int32_t V, Min, Max;
        bool MinWins;
        int32_t Expected;
    };
    // The rows with Min 10 and Max 5 have crossed bounds: there V no longer matters, and 1, 7 and
    // 99 give 10 when MinWins is set and 5 when it is not. The INT32_MIN row would catch a clamp
    // that subtracts and overflows.
    const TCase cases[] = {
        {5, 0, 10, true, 5},   {-3, 0, 10, true, 0},         {42, 0, 10, true, 10}, {0, 0, 10, true, 0},
        {10, 0, 10, true, 10}, {7, 10, 5, true, 10},         {1, 10, 5, true, 10},  {99, 10, 5, true, 10},
        {7, 10, 5, false, 5},  {1, 10, 5, false, 5},         {99, 10, 5, false, 5}, {42, 0, 10, false, 10},
        {-3, 0, 10, false, 0}, {INT32_MIN, -1, 1, true, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ZQBoundedInt(c.V, c.Min, c.Max, c.MinWins), c.Expected)
            << c.V << " in [" << c.Min << ", " << c.Max << "] MinWins " << c.MinWins;
}

TEST(ZQIsInRange, IncludesBothBoundsAndNothingWhenTheyCross)
{
    EXPECT_TRUE(ZQIsInRange(0, 0, 3));
    EXPECT_TRUE(ZQIsInRange(3, 0, 3));
    EXPECT_FALSE(ZQIsInRange(-1, 0, 3));
    EXPECT_FALSE(ZQIsInRange(4, 0, 3));
    // 2 lies between 1 and 3, but the bounds are not swapped: from 3 to 1 the range is empty.
    EXPECT_FALSE(ZQIsInRange(2, 3, 1));
}

TEST(ZQTextUtils, ReplaceCharsMapsCodePointsByPosition)
{
    EXPECT_EQ(ZQReplaceChars("a-b_c", "-_", "  "), "a b c");
    // Multi-byte characters count as one on both sides.
    EXPECT_EQ(ZQReplaceChars("Grüße", "üß", "us"), "Gruse");
    // A two-byte character becomes a three-byte one, so the result is longer than the input: 5
    // bytes instead of 4.
    EXPECT_EQ(ZQReplaceChars("x\xC3\xA4y", "\xC3\xA4", "\xE2\x82\xAC"), "x\xE2\x82\xACy");
    // A character without partner stays; a repeated one maps by its first position.
    EXPECT_EQ(ZQReplaceChars("abc", "abc", "X"), "Xbc");
    EXPECT_EQ(ZQReplaceChars("aa", "aa", "12"), "11");
    // ASCII text with nothing to replace, and with a character to replace by a wider one.
    EXPECT_EQ(ZQReplaceChars("plain", "\n\r", "\xC3\xBE\xC3\xBF"), "plain");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(ZQReplaceChars("a\rb", "\n\r", "\xC3\xBE\xC3\xBF"), "a\xC3\xBF"
                                                                  "b");
}

TEST(ZQTextUtils, DeleteCharsRemovesOrKeepsOnlyTheGivenCharacters)
{
    // With true the set names what is kept. The result follows the order of the text, so the plus
    // stays in front and the minus at the end, while the blank and the x go.
    EXPECT_EQ(ZQDeleteChars("+12 345-x", "-+0123456789", true), "+12345-");
    EXPECT_EQ(ZQDeleteChars("a&b&&c", "&", false), "abc");
    EXPECT_EQ(ZQDeleteChars("Maße€", "ß€", false), "Mae");
    EXPECT_EQ(ZQDeleteChars("Maße€", "ß€", true), "ß€");
    EXPECT_EQ(ZQDeleteChars("abc", "", true), "");
}

TEST(ZQTextUtils, StripTrimsBothEndsOrOnlyTheEnd)
{
    const String blanks = " \t\r\n";
    EXPECT_EQ(ZQStrip(" \t Editor Window 0 \r\n", blanks, false), "Editor Window 0");
    EXPECT_EQ(ZQStrip(" \t Editor \r\n", blanks, true), " \t Editor");
    EXPECT_EQ(ZQStrip("  ", blanks, false), "");
    // The blank to strip may itself be a multi-byte character, and one between other characters
    // stays.
    EXPECT_EQ(ZQStrip("··a·b··", "·", false), "a·b");
}

TEST(ZQTextUtils, PrefixHelpersCountCodePointsAndFoldCaseOnRequest)
{
    struct TCase
    {
        const char* A;
        const char* B;
        bool IgnoreCase;
        int32_t Common;
    };
    // Common counts characters, not bytes: "über" and "übel" share 3 characters in 4 bytes. "Äb"
    // and "äc" begin with the same byte in UTF-8, yet share no character when case counts, so the
    // result must be 0 and must not end inside a character.
    const TCase cases[] = {
        {"Alpha", "alphabet", true, 5},  {"Alpha", "alphabet", false, 0}, {"", "x", true, 0},
        {"ÄRGER", "ärgerlich", true, 5}, {"Äb", "äc", false, 0},          {"über", "übel", false, 3},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ZQCommonPrefixLen(c.A, c.B, c.IgnoreCase), c.Common) << c.A << " / " << c.B;

    EXPECT_TRUE(ZQIsPrefixStr("ÄRG", "ärgerlich", true));
    EXPECT_FALSE(ZQIsPrefixStr("ÄRG", "ärgerlich", false));
    EXPECT_TRUE(ZQIsPrefixStr("", "anything", false));
    EXPECT_FALSE(ZQIsPrefixStr("longer", "long", true));
    // ASCII prefixes against ASCII and non-ASCII text.
    EXPECT_TRUE(ZQIsPrefixStr("Item", "ITEM7", true));
    EXPECT_FALSE(ZQIsPrefixStr("Item", "ITEM7", false));
    EXPECT_TRUE(ZQIsPrefixStr("It", "It\xC3\xA9m", true));
    EXPECT_FALSE(ZQIsPrefixStr("Ite", "It\xC3\xA9m", true));
    EXPECT_FALSE(ZQIsPrefixStr("Item", "It\xC3\xA9", true)); // four bytes, three characters
}

TEST(EZQException, CarriesSenderRoutineAndSeverity)
{
    TObject sender;
    try {
        throw EZQException("Unregistered Tree Node Class: TFoo", &sender, "TZQCustomTreeView.LoadData",
                           svFatal);
    } catch (const Exception& e) {
        // Caught by reference to the base class, so the object is not sliced and the cast can
        // reach the added fields.
        auto* zq = dynamic_cast<const EZQException*>(&e);
        ASSERT_NE(zq, nullptr);
        EXPECT_STREQ(e.what(), "Unregistered Tree Node Class: TFoo");
        EXPECT_EQ(zq->GetSender(), &sender);
        EXPECT_EQ(zq->GetRoutineName(), "TZQCustomTreeView.LoadData");
        EXPECT_EQ(zq->GetSeverity(), 3);
    }
}

} // namespace
