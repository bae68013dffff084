// The integer edit's hint: the range text through CM_HINTSHOW, and the spin buttons' hints.
#include "base/ZQReplaceStrings.h"
#include "intedit_fixture.h"
#include "platform/vcl/HintWindow.h"

namespace {
class IntEditHint : public TIntEditFixture
{
protected:
    // Rests the mouse on C until the application shows its hint; "" when it shows none.
    String HintOver(TControl* C, int X, int Y)
    {
        MouseMove(Other, 2, 2);
        Application->CancelHint();
        MouseMove(C, X, Y);
        AdvanceTime(Application->GetHintPause() + 50);
        THintWindow* w = Application->GetHintWindow();
        return w && IsWindowVisible(w->GetHandle()) ? w->GetCaption() : String();
    }
};
} // namespace

TEST_F(IntEditHint, TheRangeBecomesTheHint)
{
    struct
    {
        int32_t Min, Max;
        const char* OwnHint;
        const char* Shown;
    } cases[] = {
        {1, 10, "", "The value must be between 1 and 10"},
        {-5, 0, "", "The value must be between -5 and 0"},
        {1, 10, "From <Min> to <Max>, <Max> at most", "From 1 to 10, 10 at most"},
        {1, 10, "Any number", "Any number"},
        {0, 0, "", ""},                       // no limits: no range text, and no hint of its own
        {0, 0, "Plain <Min>", "Plain <Min>"}, // no limits: the own hint as it is
        {5, 0, "", ""},                       // only a lower limit: no range to tell
        {5, 0, "At least <Min>", "At least <Min>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Min << ".." << c.Max << " '" << c.OwnHint << "'");
        TZQIntegerEdit* e = NewIntEdit(c.Min, c.Max);
        e->SetHint(c.OwnHint);
        EXPECT_EQ(HintOver(e, 10, 8), c.Shown);
        EXPECT_EQ(e->GetHint(), c.OwnHint) << "the control's own hint is left as it was";
        delete e;
    }
}

TEST_F(IntEditHint, SpinButtonsTellWhatTheyDo)
{
    TZQIntegerEdit* e = NewIntEdit(1, 10);
    TPoint up = UpButtonCentre(e), down = DownButtonCentre(e);
    EXPECT_EQ(HintOver(e, up.x, up.y), "Increment Value");
    EXPECT_EQ(HintOver(e, down.x, down.y), "Decrement Value");
}

TEST(IntEditHintText, ZQReplaceStringsReplacesEveryPlaceholderInOnePass)
{
    struct
    {
        const char* S;
        std::vector<TStringReplaceRec> With;
        const char* Result;
    } cases[] = {
        {"<Min>..<Max>, <Min>", {{"<Min>", "1"}, {"<Max>", "10"}}, "1..10, 1"},
        {"<Min>", {{"<Min>", "<Max>"}, {"<Max>", "10"}}, "<Max>"}, // inserted text is not scanned again
        {"abcd", {{"bc", "X"}, {"b", "Y"}}, "aXd"},                // where patterns overlap, the first wins
        {"abcd", {{"b", "Y"}, {"bc", "X"}}, "aYcd"},
        {"<min>", {{"<Min>", "1"}}, "<min>"}, // case matters
        {"ab", {{"", "X"}}, "ab"},            // an empty pattern matches nothing
        {"", {{"a", "b"}}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZQReplaceStrings(c.S, c.With), c.Result) << c.S;
}
