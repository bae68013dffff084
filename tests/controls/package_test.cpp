// Loading and unloading the package: shared objects, hints, idempotence.
#include "PackageFixture.h"

namespace {
// This fixture adds nothing of its own; it gives the package tests a separate suite name over the
// common set-up, which has already loaded the package when a test starts.
class Package : public TZQPackageFixture
{
};
} // namespace

TEST_F(Package, SharedImageListsAreMadeOnceAndFreedAtUnload)
{
    // The list is made by the first call of ZQSpinBtnImages, so this check has to come before it.
    EXPECT_FALSE(ZQSpinBtnImagesCreated());
    TCustomImageList* a = ZQSpinBtnImages();
    EXPECT_EQ(ZQSpinBtnImages(), a);
    EXPECT_EQ(a->GetCount(), 4);
    EXPECT_EQ(a->GetWidth(), 9);
    EXPECT_EQ(a->GetHeight(), 6);
    TCustomImageList* d = ZQDropDnBtnImages();
    EXPECT_EQ(d->GetCount(), 2);
    EXPECT_EQ(d->GetWidth(), 7);
    EXPECT_EQ(SpinBtnHints[spUp], "Increment Value");
    EXPECT_EQ(SpinBtnHints[spDown], "Decrement Value");
    ZQPackageUnload();
    EXPECT_FALSE(ZQSpinBtnImagesCreated());
    EXPECT_FALSE(ZQDropDnBtnImagesCreated());
    // Unloading empties the hint strings as well, and the load further down has to fill them
    // again.
    EXPECT_TRUE(SpinBtnHints[spUp].empty());
    ZQPackageUnload(); // a second unload does nothing
    ZQPackageLoad();
    ZQPackageLoad();
    EXPECT_EQ(SpinBtnHints[spUp], "Increment Value");
}

TEST_F(Package, SpinGlyphsAreArrowsOnATransparentBackground)
{
    TCustomImageList* list = ZQSpinBtnImages();
    TBitmap bmp;
    bmp.SetWidth(9);
    bmp.SetHeight(6);
    // The bitmap is filled with a known colour, so a pixel that is still white was left alone by
    // the glyph.
    bmp.GetCanvas()->GetBrush()->SetColor(clWhite);
    bmp.GetCanvas()->FillRect(Rect(0, 0, 9, 6));
    list->Draw(bmp.GetCanvas(), 0, 0, 0);                 // up arrow
    EXPECT_EQ(bmp.GetCanvas()->GetPixels(0, 0), clWhite); // background shows through
    EXPECT_EQ(bmp.GetCanvas()->GetPixels(4, 1), clNavy);  // the tip
    EXPECT_EQ(bmp.GetCanvas()->GetPixels(1, 4), clNavy);  // the wide row
    // Drawn over the up arrow without refilling, so the colour tells them apart: clBlue here
    // against clNavy before.
    list->Draw(bmp.GetCanvas(), 0, 0, 3);                 // down arrow, hot
    EXPECT_EQ(bmp.GetCanvas()->GetPixels(4, 4), clBlue);
}
