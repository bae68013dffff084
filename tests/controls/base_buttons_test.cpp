// The base package's published push button and image button: what a form file keeps of them, and
// the image button's hot image and hot-only frame under the pointer.
#include "PackageFixture.h"
#include "base/ZQButton.h"
#include "base/ZQGraphicButton.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Streaming.h"

namespace {
// One test fills a form with the two buttons, an edit and an image list, writes it as text, reads
// that into a second form and compares the two. The others move or click the mouse on an image
// button and look at its pixels, the focus and the click count. The fixture registers the image
// list class, which reading the form back needs. NewImages gives each image its own colour, so a
// pixel tells which index was drawn.
class BaseButtons : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        RegisterClass(TImageList::StaticClass());
    }
};

// Four 8 x 8 images of solid colours.
TImageList* NewImages(TComponent* Owner)
{
    auto* list = new TImageList(Owner);
    list->SetName("Images1");
    list->SetWidth(8);
    list->SetHeight(8);
    // One 32 x 8 strip holds all four images, and the list cuts it by its own image size, which is
    // therefore set first. Index 2, for example, is the blue part from x = 16 up to 24.
    TBitmap bmp;
    bmp.SetWidth(32);
    bmp.SetHeight(8);
    const TColor colors[] = {clRed, clLime, clBlue, clYellow};
    for (int i = 0; i < 4; ++i) {
        bmp.GetCanvas()->GetBrush()->SetColor(colors[i]);
        bmp.GetCanvas()->FillRect(Rect(i * 8, 0, i * 8 + 8, 8));
    }
    list->Add(&bmp, nullptr);
    return list;
}
} // namespace

TEST_F(BaseButtons, BothReadBackFromAFormFileWithoutAbout)
{
    TForm* form = NewForm();
    form->SetName("Source");
    TImageList* images = NewImages(form);
    auto* edit = new TZQEdit(form);
    edit->SetName("Edit1");
    edit->SetParent(form);
    auto* g = new TZQGraphicButton(form);
    g->SetName("Graphic1");
    g->SetParent(form);
    g->SetBounds(10, 40, 30, 30);
    g->SetImages(images);
    g->SetImageIndex(2);
    g->SetHotImageIndex(3);
    g->SetHooverFramed(true);
    g->SetAssociatedControl(edit);
    g->SetCaption("Go");
    auto* b = new TZQButton(form);
    b->SetName("Button1");
    b->SetParent(form);
    b->SetCaption("OK");
    b->SetDefault(true);
    b->SetModalResult(mrOk);
    // The assigned text must neither replace the fixed one nor reach the form file.
    g->SetAbout("changed");
    b->SetAbout("changed");
    EXPECT_EQ(g->GetAbout(), ZQAboutText());
    EXPECT_EQ(b->GetAbout(), ZQAboutText());

    String text = WriteComponentToText(form);
    EXPECT_EQ(text.find("About"), String::npos) << text;

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* g2 = dynamic_cast<TZQGraphicButton*>(copy->FindComponent("Graphic1"));
    auto* b2 = dynamic_cast<TZQButton*>(copy->FindComponent("Button1"));
    ASSERT_NE(g2, nullptr);
    ASSERT_NE(b2, nullptr);
    // References are stored by name, so in the copy they have to lead to the copy's own components
    // and not to those of the source form.
    EXPECT_EQ(g2->GetImages(), copy->FindComponent("Images1"));
    EXPECT_EQ(g2->GetImageIndex(), 2);
    EXPECT_EQ(g2->GetHotImageIndex(), 3);
    EXPECT_TRUE(g2->GetHooverFramed());
    EXPECT_EQ(g2->GetAssociatedControl(), copy->FindComponent("Edit1"));
    EXPECT_EQ(g2->GetCaption(), "Go");
    EXPECT_EQ(g2->GetBoundsRect(), g->GetBoundsRect());
    EXPECT_EQ(b2->GetCaption(), "OK");
    EXPECT_TRUE(b2->GetDefault());
    EXPECT_EQ(b2->GetModalResult(), mrOk);
    String again = WriteComponentToText(copy);
    // Writing the copy again must give the same text from Edit1 on; the form's own properties come
    // earlier and stay out of the comparison.
    EXPECT_EQ(again.substr(again.find("object Edit1")), text.substr(text.find("object Edit1")));
}

TEST_F(BaseButtons, GraphicButtonShowsTheHotImageAndItsFrameOnlyUnderThePointer)
{
    TForm* form = NewForm();
    auto* g = new TZQGraphicButton(form);
    g->SetParent(form);
    g->SetBounds(10, 10, 30, 30);
    g->SetImages(NewImages(form));
    g->SetImageIndex(0);
    g->SetHotImageIndex(2);
    g->SetHooverFramed(true);
    // The pointer starts away from the button, which covers 10 to 40 on the form, so the first
    // pixels show it without hover.
    MouseMove(form, 200, 200);
    Pump();
    EXPECT_EQ(Pixel(g, 15, 15), RGB(255, 0, 0));
    // The button's plain colour is taken while no frame shows, as the measure for the corner pixel
    // later.
    COLORREF face = Pixel(g, 1, 1);
    MouseMove(g, 15, 15);
    Pump();
    // The hot image has index 2, the blue one; the normal image at index 0 is red.
    EXPECT_EQ(Pixel(g, 15, 15), RGB(0, 0, 255));
    EXPECT_NE(Pixel(g, 0, 0), face) << "the frame shows under the pointer";
    MouseMove(form, 200, 200);
    Pump();
    EXPECT_EQ(Pixel(g, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(g, 0, 0), face);
}

TEST_F(BaseButtons, GraphicButtonClickKeepsTheFocusOnItsAssociatedControl)
{
    TForm* form = NewForm();
    auto* other = new TZQEdit(form);
    other->SetParent(form);
    auto* edit = new TZQEdit(form);
    edit->SetParent(form);
    edit->SetTop(40);
    auto* g = new TZQGraphicButton(form);
    g->SetParent(form);
    g->SetBounds(200, 10, 30, 30);
    g->SetAssociatedControl(edit);
    int clicks = 0;
    g->OnClick = [&](TObject*) { ++clicks; };
    // The focus starts in a third control, so finding it in edit afterwards shows that the click
    // moved it there.
    other->SetFocus();
    Click(g, 5, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->Focused());
    // The button has to drop its reference when the control is deleted, or the next click would
    // try to focus an object that is gone. Without an associated control the click still counts.
    delete edit;
    EXPECT_EQ(g->GetAssociatedControl(), nullptr);
    Click(g, 5, 5);
    EXPECT_EQ(clicks, 2);
}
