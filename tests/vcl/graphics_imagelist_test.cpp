#include <gtest/gtest.h>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/ImgList.h"

namespace {

// A strip of three 4x3 images on a fuchsia background: image i has a red pixel at (i, 0), a
// blue one at (3, 2) and a white one at (0, 2); everything else is the mask colour.
std::unique_ptr<TBitmap> MakeStrip()
{
    auto b = std::make_unique<TBitmap>(12, 3);
    TCanvas* c = b->GetCanvas();
    c->GetBrush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 12, 3));
    for (int i = 0; i < 3; ++i) {
        c->SetPixels(4 * i + i, 0, clRed);
        c->SetPixels(4 * i + 3, 2, clBlue);
        c->SetPixels(4 * i, 2, clWhite);
    }
    return b;
}

class ImageListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        List.SetWidth(4);
        List.SetHeight(3);
        Target.GetCanvas()->GetBrush()->SetColor(clLime);
        Target.GetCanvas()->FillRect(Rect(0, 0, 20, 10));
    }
    TColor At(int X, int Y) { return Target.GetCanvas()->GetPixels(X, Y); }

    TImageList List{nullptr};
    TBitmap Target{20, 10};
};

} // namespace

TEST_F(ImageListTest, AddMaskedCutsTheStripAndDrawLeavesMaskedPixelsAlone)
{
    auto strip = MakeStrip();
    EXPECT_EQ(List.AddMasked(strip.get(), clFuchsia), 0);
    EXPECT_EQ(List.GetCount(), 3);
    EXPECT_EQ(List.AddMasked(strip.get(), clFuchsia), 3); // answers the first new index
    EXPECT_EQ(List.GetCount(), 6);

    List.Draw(Target.GetCanvas(), 2, 1, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            TColor expected = x == 1 && y == 0   ? clRed
                              : x == 3 && y == 2 ? clBlue
                              : x == 0 && y == 2 ? clWhite
                                                 : clLime; // masked: the background stays
            EXPECT_EQ(At(2 + x, 1 + y), expected) << x << "," << y;
        }
    EXPECT_EQ(At(6, 1), clLime); // nothing beyond the image

    // Indexes out of range draw nothing.
    List.Draw(Target.GetCanvas(), 10, 1, 6);
    List.Draw(Target.GetCanvas(), 10, 1, -1);
    for (int x = 10; x < 14; ++x)
        EXPECT_EQ(At(x, 1), clLime);
}

TEST_F(ImageListTest, AddUsesTheMaskBitmapAndNarrowImagesAddNothing)
{
    auto strip = MakeStrip();
    TBitmap mask(8, 3); // white: transparent
    mask.GetCanvas()->GetBrush()->SetColor(clBlack);
    mask.GetCanvas()->FillRect(Rect(0, 0, 8, 3));
    mask.GetCanvas()->SetPixels(1, 1, clWhite);
    EXPECT_EQ(List.Add(strip.get(), &mask), 0);
    List.Draw(Target.GetCanvas(), 0, 0, 0);
    EXPECT_EQ(At(1, 1), clLime);
    EXPECT_EQ(At(2, 1), clFuchsia); // no mask colour with Add: only the mask bitmap counts

    TBitmap narrow(3, 3);
    EXPECT_EQ(List.Add(&narrow, nullptr), -1);
    EXPECT_EQ(List.AddMasked(nullptr, clNone), -1);
    EXPECT_EQ(List.GetCount(), 3);
    EXPECT_EQ(List.AddMasked(strip.get(), clNone), 3); // nothing transparent
    List.Draw(Target.GetCanvas(), 0, 5, 3);
    EXPECT_EQ(At(1, 6), clFuchsia);
}

TEST_F(ImageListTest, DisabledImagesAreEmbossedInShadowAndHighlight)
{
    auto strip = MakeStrip();
    List.AddMasked(strip.get(), clFuchsia);
    List.Draw(Target.GetCanvas(), 0, 0, 0, true);
    List.Draw(Target.GetCanvas(), 10, 0, 0, false);
    TColor shadow = TColor(GetSysColor(COLOR_BTNSHADOW));
    TColor highlight = TColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    bool differs = false;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            differs |= At(x, y) != At(10 + x, y);
    EXPECT_TRUE(differs);
    EXPECT_EQ(At(10, 0), shadow);    // the red pixel
    EXPECT_EQ(At(11, 1), highlight); // its highlight, one down and right
    EXPECT_EQ(At(13, 2), shadow);    // the blue pixel
    EXPECT_EQ(At(14, 3), highlight); // its highlight lies outside the image cell
    EXPECT_EQ(At(10, 2), clLime);    // white pixels vanish
    EXPECT_EQ(At(12, 0), clLime);    // masked pixels stay untouched
}

TEST_F(ImageListTest, DeleteClearGetBitmapAndBackground)
{
    auto strip = MakeStrip();
    List.AddMasked(strip.get(), clFuchsia);
    List.Delete(0); // the others move up
    ASSERT_EQ(List.GetCount(), 2);
    TBitmap b;
    List.GetBitmap(0, &b);
    EXPECT_EQ(b.GetWidth(), 4);
    EXPECT_EQ(b.GetHeight(), 3);
    EXPECT_EQ(b.GetCanvas()->GetPixels(1, 0), clRed); // the former image 1
    EXPECT_EQ(b.GetCanvas()->GetPixels(0, 0), clWhite);
    EXPECT_THROW(List.Delete(2), EInvalidOperation);
    EXPECT_THROW(List.Delete(-1), EInvalidOperation);

    List.SetBkColor(clNavy);
    List.Draw(Target.GetCanvas(), 0, 0, 1);
    EXPECT_EQ(At(0, 0), clNavy);
    EXPECT_EQ(At(2, 0), clRed);
    List.Draw(Target.GetCanvas(), 5, 0, 1, dsTransparent);
    EXPECT_EQ(At(5, 0), clLime);
    List.Draw(Target.GetCanvas(), 10, 0, 1, dsSelected); // half the highlight colour mixed in
    EXPECT_NE(At(12, 0), clRed);
    EXPECT_EQ(At(10, 0), clLime);

    List.Clear();
    EXPECT_EQ(List.GetCount(), 0);
}

TEST_F(ImageListTest, ChangesReachOnChangeAndEveryLink)
{
    int changes = 0, linked = 0;
    List.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &List);
        ++changes;
    };
    auto link = std::make_unique<TChangeLink>();
    link->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &List);
        ++linked;
    };
    List.RegisterChanges(link.get());
    auto strip = MakeStrip();
    List.AddMasked(strip.get(), clFuchsia);
    List.Delete(0);
    List.SetBkColor(clRed);
    List.SetBkColor(clRed);
    List.SetHeight(3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(linked, 3);
    List.SetWidth(8); // a new size removes the images
    EXPECT_EQ(List.GetCount(), 0);
    EXPECT_EQ(changes, 4);
    link.reset(); // a link that goes away unregisters itself
    List.Clear();
    List.AddMasked(strip.get(), clFuchsia);
    EXPECT_EQ(linked, 4);
    EXPECT_EQ(changes, 5);

    // A list that goes first lets its links go.
    TChangeLink survivor;
    {
        TImageList other(nullptr);
        other.RegisterChanges(&survivor);
        EXPECT_EQ(survivor.GetSender(), &other);
    }
    EXPECT_EQ(survivor.GetSender(), nullptr);
}

TEST_F(ImageListTest, PublishedSizeAndAssign)
{
    EXPECT_EQ(TImageList(nullptr).GetWidth(), 16);
    const TPropInfo* w = TImageList::StaticClass()->FindProp("Width");
    ASSERT_TRUE(w);
    TImageList fresh(nullptr);
    EXPECT_TRUE(w->IsDefault(&fresh));
    EXPECT_FALSE(w->IsDefault(&List));
    EXPECT_TRUE(TImageList::StaticClass()->InheritsFrom(TComponent::StaticClass()));

    auto strip = MakeStrip();
    List.AddMasked(strip.get(), clFuchsia);
    fresh.Assign(&List);
    EXPECT_EQ(fresh.GetWidth(), 4);
    EXPECT_EQ(fresh.GetCount(), 3);
    fresh.Draw(Target.GetCanvas(), 0, 0, 2);
    EXPECT_EQ(At(2, 0), clRed);
    EXPECT_EQ(At(0, 0), clLime);
}
