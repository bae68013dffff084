// Form files with geometry and font values at the ends of the 32-bit range: every package control
// reads them, shows, paints and takes input without any arithmetic overflowing (the sanitizer
// build turns an overflow into a failure), and sums of such bounds saturate.
#include <gtest/gtest.h>

#include <climits>

#include "PackageFixture.h"

namespace {

struct TExtremeCase
{
    const char* Name;
    const char* Lines; // property lines for the control
};

const TExtremeCase ExtremeCases[] = {
    {"FarRightAndHuge", "Left = 2147483647\nTop = 2147483647\nWidth = 2147483647\nHeight = 2147483647\n"
                        "Font.Height = -2147483648\n"},
    {"FarLeftAndHuge", "Left = -2147483648\nTop = -2147483648\nWidth = 2147483647\nHeight = 2147483647\n"
                       "Font.Height = 2147483647\n"},
    {"HugeOnTheForm",
     "Left = 8\nTop = 8\nWidth = 2147483647\nHeight = 2147483647\nFont.Height = -2147483647\n"},
};

// One package class with one set of values.
struct TExtremeParam
{
    TClass Class;
    TExtremeCase Values;
};

void PrintTo(const TExtremeParam& P, std::ostream* Out)
{
    *Out << P.Class->Name << " with " << P.Values.Name;
}

std::vector<TExtremeParam> AllParams()
{
    std::vector<TExtremeParam> params;
    for (TClass c : ZQPackageClasses())
        if (c->InheritsFrom(TControl::StaticClass()))
            for (const TExtremeCase& v : ExtremeCases)
                params.push_back({c, v});
    return params;
}

class ExtremeValues : public TZQPackageFixture, public ::testing::WithParamInterface<TExtremeParam>
{
};

TEST_P(ExtremeValues, AControlReadsShowsPaintsAndTakesInput)
{
    TClass cls = GetParam().Class;
    String lines = GetParam().Values.Lines;
    // Then every other integer the class publishes (counts, widths, spacings, colours) at the same end.
    const String extreme = lines.find("Left = 2147483647") != String::npos ? "2147483647" : "-2147483648";
    for (const TPropInfo* p : cls->AllProps())
        if (p->Kind == tkInteger && p->Set && lines.find(p->Name + " =") == String::npos &&
            p->Name != "TabOrder" && p->Name != "Tag")
            lines += p->Name + " = " + extreme + "\n";
    // The binary editor's own spacing takes part in its layout arithmetic.
    if (cls->Name == "TZQBinaryEdit")
        lines += "FrameSpace = 2147483647\nMiddleSpace = 2147483647\n";
    String text = "object F: TForm\n  object C: " + cls->Name + "\n";
    for (size_t start = 0, end; (end = lines.find('\n', start)) != String::npos; start = end + 1)
        text += "    " + lines.substr(start, end - start) + "\n";
    text += "  end\nend\n";

    TForm* form = NewForm();
    try {
        ReadComponentFromText(text, form);
    } catch (const EReadError& e) {
        // A property may refuse a value it cannot hold, as long as it says so.
        EXPECT_EQ(e.Message().rfind("Line ", 0), 0u) << e.Message();
    }
    auto* c = dynamic_cast<TControl*>(form->FindComponent("C"));
    ASSERT_NE(c, nullptr);
    TRect r = c->GetBoundsRect();
    EXPECT_GE(r.right, r.left);
    EXPECT_GE(r.bottom, r.top);
    if (c->GetLeft() == INT_MAX) {
        EXPECT_EQ(r.right, INT_MAX); // saturated rather than wrapped
    }
    form->Show();
    Pump();
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus()) {
        w->SetFocus();
        Pump();
    }
    InvalidateRect(form->GetHandle(), nullptr, TRUE);
    UpdateWindow(form->GetHandle());
    Type("7a");
    Press(VK_END);
    Press(VK_HOME);
    Click(form, 10, 10);
    Pump();
    delete form;
}

INSTANTIATE_TEST_SUITE_P(PackageClasses, ExtremeValues, ::testing::ValuesIn(AllParams()),
                         [](const ::testing::TestParamInfo<TExtremeParam>& Info) {
                             return Info.param.Class->Name + "_" + Info.param.Values.Name;
                         });

} // namespace
