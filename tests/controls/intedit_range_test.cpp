// The integer edit's range rule: what leaving the edit makes of its text, and the lenient reading
// of the value while the focus is inside.
#include "intedit_fixture.h"

namespace {
class IntEditRange : public TIntEditFixture
{
};

struct TLeaveCase
{
    int32_t Min, Max;
    const char* Typed;
    const char* AfterExit;
};

// Texts are pasted, so letters and stray signs arrive as a user could leave them.
const TLeaveCase LeaveCases[] = {
    {1, 10, "25", "10"},        // above the range
    {1, 10, "abc", "1"},        // nothing numeric: the lower limit
    {1, 10, "", "1"},           // empty too
    {1, 10, "-", "10"},         // a lone minus cannot be read: the upper limit
    {1, 10, "7x", "7"},         // letters are dropped
    {1, 10, "1-2", "10"},       // a sign between digits cannot be read
    {1, 10, "-5", "1"},         // below the range
    {1, 10, "+8", "8"},         // an explicit plus sign
    {5, 0, "3", "5"},           // only a lower limit
    {5, 0, "1000", "1000"},     // ... and nothing above it
    {0, 0, "-12345", "-12345"}, // no limits
    {0, 0, " 4 2 ", "42"},      // blanks are dropped like letters
    {0, 0, "99999999999", "0"}, // beyond 32 bits: the upper limit, 0 here
    {-10, -5, "-20", "-10"},    // a range below zero
    {3, 3, "9", "3"},           // a range of one value
};
} // namespace

TEST_F(IntEditRange, LeavingTheEditLimitsItsText)
{
    for (const TLeaveCase& c : LeaveCases) {
        SCOPED_TRACE(::testing::Message() << c.Min << ".." << c.Max << " '" << c.Typed << "'");
        TZQIntegerEdit* e = NewIntEdit(c.Min, c.Max);
        Enter(e);
        PasteOver(c.Typed);
        ASSERT_EQ(e->GetText(), c.Typed) << "the text stays as typed while the focus is inside";
        Leave();
        ASSERT_FALSE(e->Focused());
        EXPECT_EQ(e->GetText(), c.AfterExit);
        delete e;
    }
}

TEST_F(IntEditRange, OnExitSeesTheTextBeforeItIsLimited)
{
    TZQIntegerEdit* e = NewIntEdit(1, 10);
    String seen;
    int changes = 0;
    e->OnExit = [&](TObject*) { seen = e->GetText(); };
    Enter(e);
    Type("25");
    e->OnChange = [&](TObject*) { ++changes; };
    Leave();
    EXPECT_EQ(seen, "25");
    EXPECT_EQ(e->GetText(), "10");
    EXPECT_EQ(changes, 1) << "the limited text is a change";
}

TEST_F(IntEditRange, StepsAreNotLimitedUntilTheFocusLeaves)
{
    TZQIntegerEdit* e = NewIntEdit(1, 10);
    e->SetValue(10);
    Enter(e);
    TPoint up = UpButtonCentre(e);
    Click(e, up.x, up.y);
    EXPECT_EQ(e->GetText(), "11");
    Press(VK_UP);
    EXPECT_EQ(e->GetValue(), 12);
    EXPECT_TRUE(e->Focused()) << "the spin button leaves the focus in the edit";
    Leave();
    EXPECT_EQ(e->GetText(), "10");
}

TEST_F(IntEditRange, BoundedValueFollowsTheRangeRule)
{
    struct
    {
        int32_t Min, Max, V, Bounded;
    } cases[] = {
        {0, 0, -7, -7}, {0, 0, 123456, 123456}, // no limits
        {5, 0, 3, 5},   {5, 0, 999, 999},       // only the lower limit
        {1, 10, 0, 1},  {1, 10, 11, 10},        {1, 10, 4, 4},
        {0, 10, -1, 0}, {-3, 0, 2, 0}, // one limit 0 is still a limit
    };
    TZQIntegerEdit* e = NewIntEdit();
    for (const auto& c : cases) {
        e->SetMinValue(c.Min);
        e->SetMaxValue(c.Max);
        EXPECT_EQ(e->BoundedValue(c.V), c.Bounded) << c.Min << ".." << c.Max << " " << c.V;
    }
}

TEST_F(IntEditRange, ValueReadsTheTextLenientlyAndNeverThrows)
{
    struct
    {
        const char* Text;
        int32_t Value;
    } cases[] = {
        {"42", 42}, {"-7", -7}, {"+3", 3}, {"12ab", 12}, {"x9", 9},  {"1 000", 1000},
        {"", 4},    {"abc", 4}, {"-", 4},  {"--1", 4},   {"1-2", 4}, {"99999999999", 4}, // MinValue 4
    };
    TZQIntegerEdit* e = NewIntEdit(4, 0);
    for (const auto& c : cases) {
        e->SetText(c.Text);
        EXPECT_EQ(e->GetValue(), c.Value) << "'" << c.Text << "'";
    }
    e->SetValue(-2147483647 - 1);
    EXPECT_EQ(e->GetText(), "-2147483648");
}

TEST_F(IntEditRange, StepsStopAtTheEndsOfTheIntegerRange)
{
    TZQIntegerEdit* e = NewIntEdit();
    e->SetIncrement(10);
    e->SetValue(2147483640);
    e->ButtonClick(spUp);
    EXPECT_EQ(e->GetValue(), 2147483647);
    e->SetValue(-2147483640);
    e->ButtonClick(spDown);
    EXPECT_EQ(e->GetValue(), -2147483647 - 1);
}
