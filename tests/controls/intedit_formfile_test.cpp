// Integer edits in form files: what is written, what is read back, and the gallery's page.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "intedit_fixture.h"
#include "platform/vcl/Streaming.h"

namespace {
class IntEditFormFile : public TIntEditFixture
{
protected:
    void SetUp() override
    {
        TIntEditFixture::SetUp();
        // As the gallery's start-up does for the framework's classes its pages use.
        RegisterClasses({TZQIntegerEdit::StaticClass(), TLabel::StaticClass()});
    }
};

String ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST_F(IntEditFormFile, PublishedValuesReadBackAndTheInnerPartsStayOut)
{
    Form->SetName("Source");
    TZQIntegerEdit* e = NewIntEdit(-5, 50);
    e->SetName("Count");
    e->SetValue(17);
    e->SetIncrement(5);
    e->SetReadOnly(true);
    e->SetAutoSize(false); // the height as set, not as the font makes it when the copy is shown

    String text = WriteComponentToText(Form);
    String own = text.substr(text.find("object Count"));
    EXPECT_NE(own.find("Value = 17"), String::npos);
    EXPECT_NE(own.find("MinValue = -5"), String::npos);
    EXPECT_NE(own.find("MaxValue = 50"), String::npos);
    EXPECT_NE(own.find("Increment = 5"), String::npos);
    EXPECT_NE(own.find("ReadOnly = True"), String::npos);
    EXPECT_NE(own.find("AutoSize = False"), String::npos);
    // Text stands behind Value; defaults, the About text and the panel the edit made are not written.
    for (const char* absent : {"Text", "About", "ShowHint", "ParentShowHint", "AutoSelect", "Spin"})
        EXPECT_EQ(own.find(absent), String::npos) << absent;
    EXPECT_EQ(own.find("object", 1), String::npos) << "no inner objects";

    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* e2 = dynamic_cast<TZQIntegerEdit*>(copy->FindComponent("Count"));
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->GetValue(), 17);
    EXPECT_EQ(e2->GetMinValue(), -5);
    EXPECT_EQ(e2->GetMaxValue(), 50);
    EXPECT_EQ(e2->GetIncrement(), 5);
    EXPECT_TRUE(e2->GetReadOnly());
    EXPECT_TRUE(e2->GetShowHint());
    EXPECT_FALSE(e2->GetParentShowHint());
    EXPECT_EQ(e2->GetComponentCount(), 1) << "one spin panel, made by the constructor only";
    String again = WriteComponentToText(copy);
    EXPECT_EQ(again.substr(again.find("object Count")), own);
}

TEST_F(IntEditFormFile, TheGalleryPageLoadsAndWorks)
{
    auto path = std::filesystem::path(ZQ_SOURCE_DIR) / "apps/gallery/forms/IntEditPage.zqf";
    String text = ReadFile(path);
    ASSERT_FALSE(text.empty()) << path;
    auto* page = new TForm(Application);
    int changes = 0;
    page->RegisterMethod("PageCreate", TNotifyEvent([](TObject*) {}));
    page->RegisterMethod("EditChange", TNotifyEvent([&](TObject*) { ++changes; }));
    ReadComponentFromText(text, page);
    page->Show();
    Pump();
    auto find = [&](const char* Name) { return dynamic_cast<TZQIntegerEdit*>(page->FindComponent(Name)); };
    TZQIntegerEdit *range = find("RangeEdit"), *lower = find("LowerEdit"), *readOnly = find("ReadOnlyEdit");
    ASSERT_TRUE(find("FreeEdit") && range && lower && readOnly);
    EXPECT_EQ(find("FreeEdit")->GetMinValue(), 0);
    EXPECT_EQ(find("FreeEdit")->GetMaxValue(), 0);
    EXPECT_EQ(range->GetValue(), 5);
    EXPECT_EQ(lower->GetMinValue(), 100);
    EXPECT_LT(lower->GetMaxValue(), lower->GetMinValue());
    EXPECT_TRUE(readOnly->GetReadOnly());

    // A user steps the range edit past its top with the mouse, then leaves it with Tab.
    range->SetFocus();
    Pump();
    TPoint up = UpButtonCentre(range);
    for (int i = 0; i < 7; ++i)
        Click(range, up.x, up.y);
    EXPECT_EQ(range->GetText(), "12");
    Press(VK_TAB);
    EXPECT_EQ(range->GetText(), "10");
    EXPECT_EQ(changes, 8);
}
