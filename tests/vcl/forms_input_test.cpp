// The fixture's input helpers arrive at controls as a user's input would.
#include "forms_controls.h"

namespace {

class FormInput : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm();
        Box = AddBox(Form, "Box", Bounds(20, 20, 200, 100));
        // Typed keys go to the focused control, so the keyboard test depends on this.
        Box->SetFocus();
    }
    TForm* Form = nullptr;
    TFocusBox* Box = nullptr;
};

TEST_F(FormInput, TypeSendsKeysWithCharactersAndControlKeysAsKeysOnly)
{
    std::vector<Word> downs;
    std::u32string chars;
    Box->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { downs.push_back(Key); };
    Box->OnKeyPress = [&](TObject*, Char& Key) { chars += Key; };
    Type("Ab1\xC3\xA9\r");
    EXPECT_EQ(chars, U"Ab1\u00E9\r");
    // The capital A adds a Shift press and b reports the key 'B'. The two bytes C3 A9 are one
    // UTF-8 character, which arrives in OnKeyPress without a key down.
    EXPECT_EQ(downs, (std::vector<Word>{VK_SHIFT, 'A', 'B', '1', VK_RETURN}));
}

TEST_F(FormInput, MouseHelpersMakeClicksDoubleClicksAndDrags)
{
    int clicks = 0, doubles = 0;
    std::vector<TPoint> moves;
    TPoint up{-1, -1};
    Box->OnClick = [&](TObject*) { ++clicks; };
    Box->OnDblClick = [&](TObject*) { ++doubles; };
    Box->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
        // Leaves out the pointer's way to the start of the drag, made with the button up.
        if (Shift.Contains(ssLeft))
            moves.push_back(TPoint{X, Y});
    };
    Box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int X, int Y) { up = TPoint{X, Y}; };
    Click(Box, 5, 5);
    EXPECT_EQ(clicks, 1);
    // Lets the double-click time pass, so this click cannot pair with the next.
    AdvanceTime(1000);
    DoubleClick(Box, 5, 5);
    EXPECT_EQ(doubles, 1);
    AdvanceTime(1000);
    // Two steps over a distance of 40,20 advance 20,10 each: 30,20 and then 50,30.
    Drag(Box, TPoint{10, 10}, TPoint{50, 30}, 2);
    EXPECT_EQ(moves, (std::vector<TPoint>{{30, 20}, {50, 30}}));
    EXPECT_EQ(up, (TPoint{50, 30}));
}

TEST_F(FormInput, AdvanceTimeFiresARepeatingTimerOncePerInterval)
{
    static int ticks;
    // The timer callback cannot capture, hence the static counter, which must be reset when the
    // test repeats.
    ticks = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 100, [](HWND, UINT, uintptr_t, DWORD) { ++ticks; });
    AdvanceTime(1050);
    // Due at 100, 200 and so on up to 1000; the spare 50 stays clear of the next.
    EXPECT_EQ(ticks, 10);
    KillTimer(nullptr, id);
}

} // namespace
