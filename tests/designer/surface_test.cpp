// The design surface driven like a user would: placing from the palette, selecting, moving and
// resizing with the mouse and keys, the rubber band, the clipboard, undo and redo.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "apps/designer/DesignerPackages.h"
#include "apps/designer/FormDesigner.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Clipboard.h"

namespace {

// Tests drive the designer through simulated input and compare its selection, the live controls
// and the saved text. After an Undo they look components up again by name through
// Designer->GetForm() and do not go on using pointers taken before it.
class TSurfaceTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        RegisterStandardComponents();
        Designer = std::make_unique<TFormDesigner>();
        // Errors the designer reports land in Errors, where a test can count them and read their
        // text.
        Designer->OnError = [this](const String& M) { Errors.push_back(M); };
        Form = Designer->GetForm();
        Form->SetBounds(50, 50, 420, 320);
        Pump();
    }
    void TearDown() override
    {
        // The designer, which owns the form being designed, goes first, while the registrations
        // and the base fixture are still there; this is SetUp in reverse.
        Designer.reset();
        ClearDesignRegistrations();
        TZQFixture::TearDown();
    }
    // Places a component of Class with the palette: choose it, click the form.
    TControl* Place(TClass Class, TControl* Where, int X, int Y)
    {
        Designer->SetPaletteClass(Class);
        Click(Where, X, Y);
        Pump();
        // This check does not stop the helper, so the return below copes with an empty selection
        // itself. The result is also null if the selected component is not a TControl, so callers
        // that depend on it should test it.
        EXPECT_EQ(Designer->GetSelection().size(), 1u);
        return Designer->GetSelection().empty() ? nullptr
                                                : dynamic_cast<TControl*>(Designer->GetSelection()[0]);
    }
    // The whole document as text serves as a snapshot: two equal strings mean that nothing the
    // file stores has changed.
    String Saved() { return Designer->GetDocument().SaveToText(); }

    std::unique_ptr<TFormDesigner> Designer;
    TForm* Form = nullptr;
    std::vector<String> Errors;
};

TEST_F(TSurfaceTest, ClickingAfterThePalettePlacesOnTheGridAndSelects)
{
    TControl* b = Place(TButton::StaticClass(), Form, 37, 45);
    ASSERT_NE(dynamic_cast<TButton*>(b), nullptr);
    // A button without owner or parent supplies the default size, so the expected bounds do not
    // repeat numbers from the control's class.
    TButton defaults(nullptr);
    EXPECT_EQ(b->GetName(), "Button1");
    // Both coordinates go to the nearest multiple of 8: 37 becomes 40 and 45 becomes 48.
    EXPECT_EQ(b->GetBoundsRect(), Bounds(40, 48, defaults.GetWidth(), defaults.GetHeight()));
    EXPECT_EQ(b->GetOwner(), Form);
    EXPECT_EQ(Designer->GetPaletteClass(), nullptr); // one placement per choice
    EXPECT_TRUE(Designer->CanUndo());

    // A click on the button selects it and does not press it.
    bool clicked = false;
    dynamic_cast<TButton*>(b)->OnClick = [&](TObject*) { clicked = true; };
    // The point (5, 5) lies outside the button, which starts at (40, 48), so the form itself
    // becomes the selection and the next click has something to change.
    Click(Form, 5, 5);
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{Form});
    Click(b, 10, 10);
    Pump();
    EXPECT_FALSE(clicked);
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{b});

    // A second one inside a container goes into it.
    TControl* box = Place(TScrollBox::StaticClass(), Form, 200, 100);
    // The click position is relative to the box, and so is the snapping: 9 becomes 8 inside the
    // box, wherever the box stands on the form.
    TControl* inner = Place(TLabel::StaticClass(), box, 9, 9);
    EXPECT_EQ(inner->GetParent(), box);
    EXPECT_EQ(inner->GetLeft(), 8);
}

TEST_F(TSurfaceTest, DraggingMovesOnTheGridAndUndoRedoFollow)
{
    TControl* b = Place(TButton::StaticClass(), Form, 16, 16);
    String placed = Saved();
    // The distance between the two points is what counts, 22 across and 9 down. The raw result
    // (38, 25) then snaps to (40, 24).
    Drag(b, TPoint{5, 5}, TPoint{27, 14});
    Pump();
    EXPECT_EQ(b->GetLeft(), 40); // 16 + 22 snaps to 40
    EXPECT_EQ(b->GetTop(), 24);  // 16 + 9 snaps to 24
    String moved = Saved();

    Designer->Undo();
    EXPECT_EQ(Saved(), placed);
    auto* again = dynamic_cast<TControl*>(Designer->GetForm()->FindComponent("Button1"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetLeft(), 16);
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{again}); // the selection survives
    Designer->Redo();
    EXPECT_EQ(Saved(), moved);
    // The move and the placement are one undo step each: the first call takes back the move, the
    // second the placement, and then the history is empty.
    Designer->Undo();
    Designer->Undo();
    EXPECT_EQ(Designer->GetForm()->FindComponent("Button1"), nullptr);
    EXPECT_FALSE(Designer->CanUndo());
}

TEST_F(TSurfaceTest, ShiftClickAndTheRubberBandSelectSeveral)
{
    TControl* a = Place(TButton::StaticClass(), Form, 16, 16);
    TControl* b = Place(TButton::StaticClass(), Form, 16, 80);
    TControl* c = Place(TLabel::StaticClass(), Form, 200, 200);
    // Shift-click adds to the selection and takes out again.
    Click(a, 3, 3);
    // Shift stays down over three clicks and is released before the plain drags below. The
    // selection goes from {a} to {a, b}, then {a, b, c}, then {b, c}; the vector keeps the order
    // in which components were added.
    ZQInputKey(VK_SHIFT, true);
    Click(b, 3, 3);
    EXPECT_EQ(Designer->GetSelection(), (std::vector<TComponent*>{a, b}));
    Click(c, 1, 1);
    Click(a, 3, 3);
    ZQInputKey(VK_SHIFT, false);
    EXPECT_EQ(Designer->GetSelection(), (std::vector<TComponent*>{b, c}));

    // The rubber band selects what it touches.
    Designer->SetSelection({});
    // The band starts on bare form, since a drag that starts on a control moves it. It covers x 4
    // to 150 and y 4 to 120, which reaches the buttons at (16, 16) and (16, 80) but not the label
    // at (200, 200).
    Drag(Form, TPoint{4, 4}, TPoint{150, 120});
    Pump();
    EXPECT_EQ(Designer->GetSelection(), (std::vector<TComponent*>{a, b}));
    Drag(Form, TPoint{190, 190}, TPoint{240, 230});
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{c});

    // Arrow keys move the selection, Shift+arrows resize it.
    Designer->SetSelection({a, b});
    int width = a->GetWidth();
    // A plain arrow key moves by a single pixel and ignores the grid, so 16 becomes 17 for both
    // buttons.
    Press(VK_RIGHT);
    Press(VK_DOWN, {ssShift});
    EXPECT_EQ(a->GetLeft(), 17);
    EXPECT_EQ(b->GetLeft(), 17);
    EXPECT_EQ(a->GetHeight(), b->GetHeight());
    EXPECT_EQ(a->GetWidth(), width);
    // With Ctrl the step is 8 pixels, still without snapping: 17 becomes 9, not 8.
    Press(VK_LEFT, {ssCtrl});
    EXPECT_EQ(a->GetLeft(), 9);

    // Tab and Shift+Tab walk through the controls in their parent's order (the framework keeps
    // windowless controls before windowed ones) and wrap around.
    Designer->SetSelection({Form});
    std::vector<TComponent*> walked;
    // Three presses visit the three controls, and the fourth shows the wrap back to the first. The
    // form is the starting point only and is not a stop on the way round.
    for (int i = 0; i < 4; ++i) {
        Press(VK_TAB);
        walked.push_back(Designer->GetSelection().at(0));
    }
    EXPECT_EQ(walked, (std::vector<TComponent*>{c, a, b, c}));
    Press(VK_TAB, {ssShift});
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{b});
}

TEST_F(TSurfaceTest, GrabHandlesResize)
{
    TControl* b = Place(TButton::StaticClass(), Form, 16, 16);
    b->SetBounds(16, 16, 80, 24);
    // SetBounds went straight to the control, so the designer has to be told. The Undo at the end
    // counts on this size being the recorded state before the drag.
    Designer->Modified(); // as an editor that changes the form says
    Designer->SetSelection({});
    Designer->SetSelection({b});
    // The bottom-right handle sits on the corner (96, 40).
    TPoint corner = Form->ClientToScreen(TPoint{96, 40});
    HWND at = WindowFromPoint(corner);
    ASSERT_NE(at, Form->GetHandle()) << "a handle covers the corner";
    TControl* handle = FindControl(at);
    ASSERT_NE(handle, nullptr);
    TPoint local = handle->ScreenToClient(corner);
    // The drag is given in the handle's own coordinates and moves 31 across and 15 down. The
    // corner goes from (96, 40) to (127, 55) and snaps to (128, 56), while the top left stays at
    // (16, 16).
    Drag(handle, local, TPoint{local.x + 31, local.y + 15});
    Pump();
    EXPECT_EQ(b->GetBoundsRect(), Rect(16, 16, 128, 56));
    Designer->Undo();
    EXPECT_EQ(dynamic_cast<TControl*>(Designer->GetForm()->FindComponent("Button1"))->GetWidth(), 80);
}

TEST_F(TSurfaceTest, ClipboardCopiesPastesAndRefusesDamagedText)
{
    TControl* b = Place(TButton::StaticClass(), Form, 16, 16);
    // Placing the button left it selected, and the selection is what Ctrl+C copies.
    Press('C', {ssCtrl});
    String copied;
    ASSERT_TRUE(ZQGetClipboardText(copied));
    EXPECT_EQ(copied.find("object Button1: TButton\n"), 0u) << copied;
    // Button1 is still on the form, so the pasted copy has to take another name. It also becomes
    // the whole selection, which is why Delete below removes the copy and not the original.
    Press('V', {ssCtrl});
    TComponent* second = Designer->GetForm()->FindComponent("Button2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{second});

    Press(VK_DELETE);
    EXPECT_EQ(Designer->GetForm()->FindComponent("Button2"), nullptr);
    Press('Z', {ssCtrl});
    EXPECT_NE(Designer->GetForm()->FindComponent("Button2"), nullptr);

    String before = Saved();
    ZQSetClipboardText("object Broken: TButton\n  Left = \n");
    Designer->SetSelection({Designer->GetForm()->FindComponent("Button1")});
    Press('V', {ssCtrl});
    EXPECT_EQ(Saved(), before);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].find("Nothing was pasted: Line 2:"), 0u) << Errors[0];
    (void)b;
}

TEST_F(TSurfaceTest, DoubleClickOpensTheDefaultEventAndTestRunsLeaveItUnbound)
{
    TControl* b = Place(TButton::StaticClass(), Form, 16, 16);
    String shown;
    Designer->OnShowEvent = [&](TPersistent*, const String& E) { shown = E; };
    DoubleClick(b, 5, 5);
    Pump();
    EXPECT_EQ(shown, "OnClick");
    // The handler name is the component's name followed by the event's name without its On. The
    // designer keeps it as a name, and the saved form carries the same name.
    EXPECT_EQ(b->EventNames().Get("OnClick"), "Button1Click");
    EXPECT_NE(Saved().find("    OnClick = Button1Click\n"), String::npos);

    std::vector<String> report;
    // The test run hands back a form that the caller owns and that is not in design mode. Events
    // with a handler name but no code behind it are listed in report and do not make the run fail.
    std::unique_ptr<TForm> running = Designer->TestRun(report);
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->IsDesigning());
    auto* live = dynamic_cast<TButton*>(running->FindComponent("Button1"));
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(live->OnClick);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0],
              "Button1.OnClick = Button1Click: the designer has no such handler; the event stays unbound");
}

} // namespace
