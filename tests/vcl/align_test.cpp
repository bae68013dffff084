// Alignment and anchors of child controls when their parent's client area changes.
#include "Fixture.h"
#include "platform/vcl/StdCtrls.h"

namespace {
class Align : public TZQFixture
{
protected:
    // Adds an edit as a plain child with known bounds. Auto-sizing is off so that the height stays
    // as given, and the alignment is set last, when bounds and anchors are in place.
    TWinControl* Child(TForm* Form, TAlign A, TRect Bounds, TAnchors Anchors = {akLeft, akTop})
    {
        auto* c = new TCustomEdit(Form);
        c->SetAutoSize(false);
        c->SetParent(Form);
        c->SetBoundsRect(Bounds);
        c->SetAnchors(Anchors);
        c->SetAlign(A);
        return c;
    }
};
} // namespace

TEST_F(Align, AlignedChildrenShareTheClientAreaInOrder)
{
    TForm* form = NewForm(400, 300);
    // Each child keeps only the extent its alignment leaves free: top keeps height 30 and gets
    // width 400. Bottom takes 260 to 300, left gets the height between them, 30 to 260, and client
    // the rest.
    TWinControl* top = Child(form, alTop, Bounds(0, 0, 10, 30));
    TWinControl* bottom = Child(form, alBottom, Bounds(0, 0, 10, 40));
    TWinControl* left = Child(form, alLeft, Bounds(0, 0, 50, 10));
    TWinControl* client = Child(form, alClient, Bounds(0, 0, 10, 10));
    EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 400, 30));
    EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 260, 400, 300));
    EXPECT_EQ(left->GetBoundsRect(), Rect(0, 30, 50, 260));
    EXPECT_EQ(client->GetBoundsRect(), Rect(50, 30, 400, 260));
    form->SetClientWidth(500);
    form->SetClientHeight(200);
    Pump();
    EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 500, 30));
    EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 160, 500, 200));
    EXPECT_EQ(client->GetBoundsRect(), Rect(50, 30, 500, 160));
}

TEST_F(Align, AnchorsFollowTheParentsSize)
{
    TForm* form = NewForm(400, 300);
    TWinControl* fixed = Child(form, alNone, Bounds(10, 10, 50, 20));
    TWinControl* right = Child(form, alNone, Bounds(300, 10, 50, 20), {akRight, akTop});
    TWinControl* stretch = Child(form, alNone, Bounds(10, 50, 380, 20), {akLeft, akTop, akRight});
    TWinControl* corner = Child(form, alNone, Bounds(300, 250, 50, 20), {akRight, akBottom});
    // The parent grows by 100 across and 50 down. A right anchor alone moves the child (300 to
    // 400), left and right together widen it (380 to 480), and a bottom anchor moves it down (250
    // to 300).
    form->SetClientWidth(500);
    form->SetClientHeight(350);
    Pump();
    EXPECT_EQ(fixed->GetBoundsRect(), Bounds(10, 10, 50, 20));
    EXPECT_EQ(right->GetBoundsRect(), Bounds(400, 10, 50, 20));
    EXPECT_EQ(stretch->GetBoundsRect(), Bounds(10, 50, 480, 20));
    EXPECT_EQ(corner->GetBoundsRect(), Bounds(400, 300, 50, 20));
}
