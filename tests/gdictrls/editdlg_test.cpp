// The colour storage edit dialog, driven on its modal loop: its size, Cancel and OK, and a colour
// changed through the standard dialog.
#include "GdiFixture.h"

namespace {

class ZQColorStorageEditDlg : public TZQGdiFixture
{
protected:
    // The dialog's pointer is not handed out by EditColorStorage, so it is fetched as the active
    // form. The result is null when another kind of form is active.
    static TZQColorStorageEditDlg* OpenDialog()
    {
        return dynamic_cast<TZQColorStorageEditDlg*>(Screen->GetActiveCustomForm());
    }
};

TEST_F(ZQColorStorageEditDlg, CancelAnswersTwoAndLeavesTheStorage)
{
    TZQColorStorage storage(20, true);
    // Built in the same way as the storage, this is the reference for "unchanged".
    TZQColorStorage before(20, true);
    int allChanged = 0;
    storage.OnAllColorsChanged = [&](TObject*) { ++allChanged; };
    TSize client{};
    String caption;
    // The steps are queued first, because EditColorStorage returns only once the dialog is closed.
    // What they see is copied into locals and checked after that.
    ZQLater(50, [&] {
        TZQColorStorageEditDlg* dlg = OpenDialog();
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_NE(dlg, nullptr);
        client = TSize{dlg->GetClientWidth(), dlg->GetClientHeight()};
        caption = dlg->GetCaption();
        dlg->GetGrid()->GetColors()->SetColor(0, TColor(0x00FF00)); // the working copy only
        TZQCustomGraphicBtn* cancel = dlg->GetCancelButton();
        Click(cancel, 5, 5);
    });
    EXPECT_EQ(EditColorStorage(&storage, "Colours"), 2);
    EXPECT_EQ(client.cx, 149);
    EXPECT_EQ(client.cy, 178);
    EXPECT_EQ(caption, "Colours");
    EXPECT_TRUE(storage.IsEqualTo(&before));
    EXPECT_EQ(allChanged, 0);
}

TEST_F(ZQColorStorageEditDlg, OkAnswersOneWithTheStorageEqualToTheWorkingCopy)
{
    TZQColorStorage storage(20, true);
    TZQColorStorage copy;
    bool okRightOfCancel = false;
    ZQLater(50, [&] {
        TZQColorStorageEditDlg* dlg = OpenDialog();
        ASSERT_NE(dlg, nullptr);
        TZQColorGrid* grid = dlg->GetGrid();
        // OK must stand to the right of Cancel and end exactly at the panel's right edge.
        okRightOfCancel = dlg->GetOkButton()->GetLeft() > dlg->GetCancelButton()->GetLeft() &&
                          dlg->GetOkButton()->GetLeft() + dlg->GetOkButton()->GetWidth() ==
                              dlg->GetButtonPanel()->GetClientWidth();
        // A click on square 5 opens the standard dialog, full, on that square's colour.
        ZQLater(50, [&] {
            TColorDialogForm* colors = TColorDialog::ActiveDialogForm();
            ASSERT_NE(colors, nullptr);
            EXPECT_TRUE(colors->GetFullOpen());
            TRect cell = colors->BasicColors()->CellRect(12); // 0x00FFFF in RGB
            Click(colors->BasicColors(), cell.left + 3, cell.top + 3);
            Click(colors->OkButton(), 5, 5);
        });
        TRect r = grid->RectOfIndex(5);
        // The click returns only when the colour dialog is closed, so the answer had to be queued
        // before it, and the copy below already holds the new colour.
        Click(grid, r.left + 5, r.top + 5);
        copy.Assign(grid->GetColors());
        Click(dlg->GetOkButton(), 5, 5);
    });
    EXPECT_EQ(EditColorStorage(&storage, ""), 1);
    EXPECT_TRUE(okRightOfCancel);
    EXPECT_EQ(copy.GetColor(5), TColor(0xFFFF00)) << "cyan, as a TColor";
    // The storage takes over the working copy on OK, the picked colour included.
    EXPECT_TRUE(storage.IsEqualTo(&copy));
}

TEST_F(ZQColorStorageEditDlg, WithoutAStorageTheGridShowsItsOwnColours)
{
    ZQLater(50, [&] {
        TZQColorStorageEditDlg* dlg = OpenDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetGrid()->GetColorCount(), 20);
        Click(dlg->GetOkButton(), 5, 5);
    });
    // OK still answers 1 when there is no storage to write back to.
    EXPECT_EQ(EditColorStorage(nullptr, ""), 1);
}

} // namespace
