// The package's check box and radio button written to a form file and read back.
#include "PackageFixture.h"
#include "controls/ZQCheckBox.h"
#include "controls/ZQRadioButton.h"
#include "platform/vcl/Streaming.h"

namespace {
// Builds a hidden form with two check boxes and a radio button, writes it to text, reads that text
// into a second form and compares the two. SetUp registers both control classes first, because the
// reader creates components from the class names in the text. The width checks depend on the
// order: neither form has a window until the copy is shown at the end, and a caption change
// resizes a check box only once it has one.
class ZQCheckBoxFormFile : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        RegisterClasses({TZQCheckBox::StaticClass(), TZQRadioButton::StaticClass()});
    }
};
} // namespace

TEST_F(ZQCheckBoxFormFile, PropertiesReadBackAndTheStoredWidthIsKept)
{
    // Hidden forms: no windows, so the widths stay as set while building and while reading.
    auto* form = new TForm(Application);
    form->SetName("Source");
    auto* cb = new TZQCheckBox(form);
    cb->SetName("Box1");
    cb->SetParent(form);
    cb->SetBounds(8, 8, 40, 17);
    cb->SetAllowGrayed(true);
    cb->SetState(cbGrayed);
    cb->SetAlignment(taLeftJustify);
    // The inner quotes collide with the quotes around strings in the text format, so this caption
    // shows whether they are escaped and restored.
    cb->SetCaption("Grey 'one'");
    auto* plain = new TZQCheckBox(form);
    plain->SetName("Box2");
    plain->SetParent(form);
    plain->SetBounds(8, 30, 300, 17);
    // Off differs from the check box's default, so it gets written; for the radio button it is the
    // other way round.
    plain->SetZQAutoSize(false);
    plain->SetChecked(true);
    auto* rb = new TZQRadioButton(form);
    rb->SetName("Radio1");
    rb->SetParent(form);
    rb->SetBounds(8, 60, 250, 17);
    rb->SetCaption("Pick me");
    rb->SetChecked(true);
    rb->SetAutoSize(true); // no window yet: the width stays

    String text = WriteComponentToText(form);
    EXPECT_EQ(text.find("About"), String::npos);
    EXPECT_NE(text.find("State = cbGrayed"), String::npos);
    EXPECT_NE(text.find("Alignment = taLeftJustify"), String::npos);
    EXPECT_NE(text.find("AutoSize = False"), String::npos) << "the check box's flag, when off";
    EXPECT_NE(text.find("AutoSize = True"), String::npos) << "the radio button's flag, when on";

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* cb2 = dynamic_cast<TZQCheckBox*>(copy->FindComponent("Box1"));
    auto* plain2 = dynamic_cast<TZQCheckBox*>(copy->FindComponent("Box2"));
    auto* rb2 = dynamic_cast<TZQRadioButton*>(copy->FindComponent("Radio1"));
    ASSERT_NE(cb2, nullptr);
    ASSERT_NE(plain2, nullptr);
    ASSERT_NE(rb2, nullptr);
    EXPECT_EQ(cb2->GetState(), cbGrayed);
    EXPECT_TRUE(cb2->GetAllowGrayed());
    EXPECT_EQ(cb2->GetAlignment(), taLeftJustify);
    EXPECT_EQ(cb2->GetCaption(), "Grey 'one'");
    EXPECT_TRUE(cb2->GetAutoSize());
    EXPECT_EQ(cb2->GetWidth(), 40) << "the stored width stays";
    EXPECT_FALSE(plain2->GetAutoSize());
    EXPECT_TRUE(plain2->GetChecked());
    EXPECT_TRUE(rb2->GetChecked());
    EXPECT_TRUE(rb2->GetAutoSize());
    EXPECT_EQ(rb2->GetBoundsRect(), rb->GetBoundsRect());
    // Assigning About has no effect, the getter still gives the fixed text.
    cb2->SetAbout("changed");
    EXPECT_EQ(cb2->GetAbout(), ZQAboutText());

    String again = WriteComponentToText(copy);
    // Compared from the first child on, which keeps the form's own header and properties out of
    // it.
    EXPECT_EQ(again.substr(again.find("object Box1")), text.substr(text.find("object Box1")));

    // Once there is a window, the next caption change sizes it.
    copy->Show();
    Pump();
    ASSERT_TRUE(cb2->HandleAllocated());
    EXPECT_EQ(cb2->GetWidth(), 40);
    cb2->SetCaption("Now sized");
    EXPECT_EQ(cb2->GetWidth(), cb2->CalcWidth());
    EXPECT_NE(cb2->GetWidth(), 40);
}
