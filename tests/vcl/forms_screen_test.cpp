// Screen: the forms in activation order with their change events, the cursor that overrides the
// controls' cursors, the screen's geometry.
#include "forms_controls.h"

namespace {

class FormScreen : public TZQFixture
{
};

// Both handlers are attached before a form exists, so the first form's own activation counts too.
// The active form then goes first, second, first again, which gives the three form changes
// expected below.
TEST_F(FormScreen, FormsAreListedMostRecentlyActiveFirstAndChangesAreAnnounced)
{
    EXPECT_EQ(Screen->GetFormCount(), 0);
    int formChanges = 0, controlChanges = 0;
    Screen->OnActiveFormChange = [&](TObject*) { ++formChanges; };
    Screen->OnActiveControlChange = [&](TObject*) { ++controlChanges; };
    TForm* first = NewForm();
    TFocusBox* box = AddBox(first, "Box", Bounds(10, 10, 50, 20));
    TForm* second = NewForm();
    EXPECT_EQ(Screen->GetFormCount(), 2);
    EXPECT_EQ(Screen->GetForm(0), second);
    EXPECT_EQ(Screen->GetActiveForm(), second);
    box->SetFocus(); // activates the first form again
    EXPECT_EQ(Screen->GetForm(0), first);
    EXPECT_EQ(Screen->GetActiveControl(), box);
    EXPECT_EQ(Screen->GetFocusedForm(), first);
    EXPECT_EQ(formChanges, 3);
    EXPECT_EQ(controlChanges, 3);
    delete second;
    EXPECT_EQ(Screen->GetFormCount(), 1);
    // With one form left, index 0 is the only valid one; the index just past the end raises an
    // exception.
    EXPECT_THROW(Screen->GetForm(1), EListError);
}

TEST_F(FormScreen, ScreenCursorOverridesTheControlsCursorUntilReset)
{
    TForm* form = NewForm();
    TFocusBox* box = AddBox(form, "Box", Bounds(10, 10, 100, 50));
    box->SetCursor(crIBeam);
    MouseMove(box, 5, 5);
    EXPECT_EQ(ZQCursorId(GetCursor()), IDC_IBEAM);
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(ZQCursorId(GetCursor()), IDC_WAIT);
    MouseMove(box, 6, 6);
    EXPECT_EQ(ZQCursorId(GetCursor()), IDC_WAIT) << "the controls' cursors do not show through";
    // The mouse does not move between this call and the next check, so the reset itself has to
    // bring the I-beam back.
    Screen->SetCursor(crDefault);
    EXPECT_EQ(ZQCursorId(GetCursor()), IDC_IBEAM) << "the control under the pointer chooses again";
}

TEST_F(FormScreen, GeometryComesFromTheWindowSystem)
{
    // The size is set here so that the figures below do not depend on the size the fixture starts
    // with.
    ZQScreenSetSize(800, 600);
    EXPECT_EQ(Screen->GetWidth(), 800);
    EXPECT_EQ(Screen->GetHeight(), 600);
    EXPECT_EQ(Screen->GetDesktopRect(), Rect(0, 0, 800, 600));
    TRect work = Screen->GetWorkAreaRect();
    // The work area may be smaller than the screen, so it is only bounded: no lower than 600 and
    // not empty.
    EXPECT_LE(work.bottom, 600);
    EXPECT_GT(work.Height(), 0);
    EXPECT_EQ(Screen->GetMonitorCount(), 1);
}

} // namespace
