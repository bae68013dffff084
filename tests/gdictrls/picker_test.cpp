// The pickers: their value setters and events, how each edit style opens the popup or the
// standard dialog, the "O&ther" button, the minimum square size, and freeing a picker while its
// popup is open or its release is still queued.
#include "GdiFixture.h"

namespace {

class ZQPicker : public TZQGdiFixture
{
protected:
    // Presses Cancel or picks basic colour Index and presses OK in the colour dialog that opens
    // next; records whether it opened full.
    void AnswerColorDialog(int BasicIndex, bool* OpenedFull = nullptr)
    {
        ZQLater(50, [this, BasicIndex, OpenedFull] {
            TColorDialogForm* dlg = TColorDialog::ActiveDialogForm();
            ASSERT_NE(dlg, nullptr);
            ++DialogsSeen;
            if (OpenedFull)
                *OpenedFull = dlg->GetFullOpen();
            if (BasicIndex < 0) {
                Click(dlg->CancelButton(), 5, 5);
                return;
            }
            TRect cell = dlg->BasicColors()->CellRect(BasicIndex);
            Click(dlg->BasicColors(), cell.left + 3, cell.top + 3);
            Click(dlg->OkButton(), 5, 5);
        });
    }
    int DialogsSeen = 0;
};

TEST_F(ZQPicker, SelectedColourFiresOnlyOnAChange)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    int changes = 0;
    picker->OnColorChanged = [&](TObject*) { ++changes; };
    picker->SetSelectedColor(TColor(0xFFFFFF));
    EXPECT_EQ(changes, 0);
    picker->SetSelectedColor(TColor(0x0000FF));
    EXPECT_EQ(changes, 1);
    TRect panel = picker->CalcPanelRect();
    EXPECT_EQ(Pixel(picker, panel.left + 2, panel.top + 2), Rgb(TColor(0x0000FF))) << "repainted";
}

TEST_F(ZQPicker, PopupGridOpensThePopupOnThePressAndNoDialog)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    Click(picker, 10, 10);
    Pump();
    EXPECT_NE(picker->GetPopupWindow(), nullptr);
    EXPECT_EQ(DialogsSeen, 0);
}

TEST_F(ZQPicker, StandardDialogStyleRunsTheDialogOnTheClickAndOpensNoPopup)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    picker->SetColorEditStyle(ceStandardDialog);
    int changes = 0;
    picker->OnColorChanged = [&](TObject*) { ++changes; };
    bool full = true;
    AnswerColorDialog(-1, &full);
    Click(picker, 10, 10);
    EXPECT_EQ(DialogsSeen, 1);
    EXPECT_FALSE(full) << "no extra options";
    EXPECT_EQ(picker->GetPopupWindow(), nullptr);
    EXPECT_EQ(picker->GetSelectedColor(), TColor(0xFFFFFF)) << "a cancelled dialog changes nothing";
    EXPECT_EQ(changes, 0);

    AnswerColorDialog(8); // the basic red
    Click(picker, 10, 10);
    EXPECT_EQ(picker->GetSelectedColor(), TColor(0x0000FF));
    EXPECT_EQ(changes, 1);

    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    EXPECT_NE(picker->GetPopupWindow(), nullptr) << "Alt+Down still opens the popup";
}

TEST_F(ZQPicker, TheOtherButtonRunsTheFullDialogAfterThePopupIsGone)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    Click(picker, 10, 10);
    auto* popup = dynamic_cast<TZQColorPopupWindow*>(picker->GetPopupWindow());
    ASSERT_NE(popup, nullptr);
    bool full = false;
    bool popupGoneFirst = false;
    ZQLater(50, [&] { popupGoneFirst = picker->GetComponentCount() == 0; });
    AnswerColorDialog(17, &full);
    Click(popup->GetOtherButton(), 10, 5);
    Pump();
    EXPECT_EQ(DialogsSeen, 1);
    EXPECT_TRUE(full) << "the custom-colour part is open";
    EXPECT_TRUE(popupGoneFirst);
    EXPECT_EQ(picker->GetSelectedColor(), TColor(0x4080FF)) << "basic colour 17, orange";
    EXPECT_EQ(picker->GetPopupWindow(), nullptr);
}

TEST_F(ZQPicker, SquareSizeBelowFifteenAndColumnsBelowOneAreIgnored)
{
    auto* picker = Add<TZQBrushStylePicker>(10, 10);
    picker->SetSquareSize(14);
    EXPECT_EQ(picker->GetSquareSize(), 30);
    picker->SetSquareSize(15);
    EXPECT_EQ(picker->GetSquareSize(), 15);
    picker->SetColumnCount(0);
    EXPECT_EQ(picker->GetColumnCount(), 2);
}

TEST_F(ZQPicker, ThePressedPickerShowsItsPanelMoved)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    picker->SetSelectedColor(TColor(0x0000FF));
    TRect rest = picker->CalcPanelRect();
    MouseDown(picker, 10, 10);
    EXPECT_EQ(picker->DownOffs(), 1);
    EXPECT_EQ(picker->CalcPanelRect().left, rest.left + 1);
    // At rest the inner cut is raised and the outer none; held, they swap and raised turns lowered.
    EXPECT_EQ(picker->GetFrame()->GetOuterFrame(), bvLowered) << "the raised frame looks pushed in";
    EXPECT_EQ(picker->GetFrame()->GetInnerFrame(), bvNone);
    MouseUp(picker, 10, 10);
    EXPECT_EQ(picker->DownOffs(), 0);
    EXPECT_EQ(picker->GetFrame()->GetInnerFrame(), bvRaised);
    EXPECT_EQ(picker->GetFrame()->GetOuterFrame(), bvNone);
}

TEST_F(ZQPicker, ArrowsAreClaimedOnlyWhileThePopupIsOpen)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    auto* next = Add<TZQColorPicker>(100, 10);
    picker->SetFocus();
    Pump();
    Press(VK_RIGHT);
    EXPECT_TRUE(next->Focused()) << "without a popup the arrows move the focus";
    Press(VK_DOWN, {ssAlt});
    Press(VK_RIGHT);
    EXPECT_TRUE(next->Focused());
    ASSERT_NE(next->GetPopupWindow(), nullptr);
    EXPECT_EQ(next->GetPopupWindow()->GetHotTrackIdx(), 0);
}

TEST_F(ZQPicker, FreeingAFormWithAnOpenPopupOrAQueuedReleaseIsClean)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    ASSERT_NE(picker->GetPopupWindow(), nullptr);
    picker->ClosePopupWindow(); // release queued, not yet handled
    Press(VK_DOWN, {ssAlt});    // and a second popup open
    ASSERT_NE(picker->GetPopupWindow(), nullptr);
    delete Form;
    Form = nullptr;
    Pump(); // the queued release finds no window
    SUCCEED();
}

TEST_F(ZQPicker, ALateReleaseLeavesTheNewPopupsHookInPlace)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    picker->SetFocus();
    Pump();
    Press(VK_DOWN, {ssAlt});
    picker->ClosePopupWindow();
    Press(VK_DOWN, {ssAlt}); // opened before the first one's release is handled
    Pump();
    ASSERT_TRUE(picker->GetColors()->OnColorItemChanged) << "the open popup still redraws changed squares";
    auto* popup = picker->GetPopupWindow();
    ASSERT_NE(popup, nullptr);
    picker->GetColors()->SetColor(0, TColor(0x00FF00));
    TRect r = popup->RectOfIndex(0);
    EXPECT_EQ(Pixel(popup, r.left + 4, r.top + 4), Rgb(TColor(0x00FF00)));
}

TEST_F(ZQPicker, AHandlerThatFreesTheFormFromAPopupSquareIsSafe)
{
    auto* picker = Add<TZQColorPicker>(10, 10);
    // The handler goes with the picker it belongs to: it touches nothing of its own afterwards.
    picker->OnColorChanged = [this](TObject*) { delete std::exchange(Form, nullptr); };
    Click(picker, 10, 10);
    TZQColorBrushPopupWindow* popup = picker->GetPopupWindow();
    ASSERT_NE(popup, nullptr);
    TRect r = popup->RectOfIndex(7);
    Click(popup, r.left + 4, r.top + 4);
    EXPECT_EQ(Form, nullptr);
}

} // namespace
