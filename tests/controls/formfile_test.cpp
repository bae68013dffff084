// Forms holding the package's controls, written to form files and read back.
#include "PackageFixture.h"
#include "platform/vcl/Streaming.h"

namespace {
// Each test builds its forms from scratch and goes through the text form of a component. One
// writes a form with an edit and a memo, reads that text into a second form and compares the two
// control by control. The other reads broken texts and expects an exception whose message names
// the line.
class PackageFormFile : public TZQPackageFixture
{
};
} // namespace

TEST_F(PackageFormFile, EditAndMemoReadBackIntoTheSameProperties)
{
    TForm* form = NewForm();
    form->SetName("Source");
    auto* e = new TZQEdit(form);
    e->SetName("Edit1");
    e->SetParent(form);
    e->SetBounds(8, 8, 120, 21);
    // The apostrophe is also the quote character of strings in a form file, and each é is two
    // bytes in UTF-8, so the text compares equal later only if both survive writing and reading.
    e->SetText("It's \xC3\xA9t\xC3\xA9");
    e->SetReadOnly(true);
    e->SetPasswordChar(U'*');
    e->SetAcceptDroppedFiles(true);
    e->GetFrame()->SetFrameKind(bkFlat);
    e->GetFont()->SetStyle({fsBold});
    auto* m = new TZQMemo(form);
    m->SetName("Memo1");
    m->SetParent(form);
    m->SetBounds(8, 40, 200, 80);
    m->GetLines()->Add("first");
    m->GetLines()->Add("second 'quoted'");
    m->SetScrollBars(ssVertical);
    m->SetWordWrap(false);

    String text = WriteComponentToText(form);
    EXPECT_EQ(text.find("About"), String::npos);
    EXPECT_EQ(text.find("AutoSelect"), String::npos); // default
    EXPECT_EQ(text.find("MaxLength"), String::npos);  // default
    EXPECT_NE(text.find("Frame.FrameKind = bkFlat"), String::npos);

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* e2 = dynamic_cast<TZQEdit*>(copy->FindComponent("Edit1"));
    auto* m2 = dynamic_cast<TZQMemo*>(copy->FindComponent("Memo1"));
    ASSERT_NE(e2, nullptr);
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(e2->GetParent(), copy);
    EXPECT_EQ(e2->GetText(), e->GetText());
    EXPECT_TRUE(e2->GetReadOnly());
    EXPECT_EQ(e2->GetPasswordChar(), U'*');
    EXPECT_TRUE(e2->GetAcceptDroppedFiles());
    EXPECT_EQ(e2->GetFrame()->GetFrameKind(), bkFlat);
    // The inner frame was not set on the source, so this checks that reading FrameKind leaves the
    // other frame setting at bvLowered.
    EXPECT_EQ(e2->GetFrame()->GetInnerFrame(), bvLowered);
    EXPECT_TRUE(e2->TControl::GetFont()->GetStyle().Contains(fsBold));
    EXPECT_EQ(e2->GetBoundsRect(), e->GetBoundsRect());
    EXPECT_EQ(m2->GetLines()->GetText(), m->GetLines()->GetText());
    EXPECT_EQ(m2->GetScrollBars(), ssVertical);
    EXPECT_FALSE(m2->GetWordWrap());
    // Written again, the copy's controls give the same text.
    String again = WriteComponentToText(copy);
    // Both texts are cut at Edit1, so the form's own lines before it take no part in the
    // comparison.
    EXPECT_EQ(again.substr(again.find("object Edit1")), text.substr(text.find("object Edit1")));
}

TEST_F(PackageFormFile, MalformedFilesNameTheLine)
{
    struct TCase
    {
        const char* Text;
        const char* LineTag;
    } cases[] = {
        {"object F: TForm\n  object E: TZQEdit\n    Text = 'unterminated\n  end\nend\n", "3"},
        {"object F: TForm\n  object E: TZQEdit\n    NoSuchThing = 1\n  end\nend\n", "3"},
        {"object F: TForm\n  object E: TZQNoSuchEdit\n  end\nend\n", "2"},
        {"object F: TForm\n  object E: TZQEdit\n    ReadOnly = Maybe\n  end\nend\n", "3"},
    };
    for (const TCase& c : cases) {
        // Each case gets its own form, so whatever a broken-off read leaves behind cannot reach
        // the next one.
        auto* form = new TForm(Application);
        try {
            ReadComponentFromText(c.Text, form);
            // Reached only when the read raises nothing; the failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.Text;
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(String("Line ") + c.LineTag), String::npos) << e.Message();
        }
        delete form;
    }
}
