// Palette pages, editor lookup by class distance and property name, palette icons and the
// designer's component creation.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NamedCases.h"
#include "support/TestDesigner.h"

namespace {

// Exercises the design-time registration tables and the queries that read them. Each test fills
// the tables or a form, asks the matching lookup function or designer, and identifies the answer
// by its class or class name. Registrations outlive a single test, so the fixture empties them in
// TearDown before the base class shuts down. The parametrized suite derives from the same fixture
// and repeats one set of property editor registrations for each row of its table, so the rows
// differ only in the class and property looked up.
class TRegistryTest : public TZQFixture
{
protected:
    void TearDown() override
    {
        ClearDesignRegistrations();
        TZQFixture::TearDown();
    }
};

// These three add nothing but their type, so a dynamic_cast on the returned editor shows which
// registration was chosen.
class TEditorA : public TComponentEditor
{
public:
    using TComponentEditor::TComponentEditor;
};
class TEditorB : public TComponentEditor
{
public:
    using TComponentEditor::TComponentEditor;
};
class TEditorC : public TComponentEditor
{
public:
    using TComponentEditor::TComponentEditor;
};

class TPropA : public TStringProperty
{
public:
    using TStringProperty::TStringProperty;
};
class TPropB : public TStringProperty
{
public:
    using TStringProperty::TStringProperty;
};
class TPropC : public TStringProperty
{
public:
    using TStringProperty::TStringProperty;
};

TEST_F(TRegistryTest, PalettePagesKeepTheirOrderAndEachClassOnce)
{
    RegisterComponents("Standard", {TButton::StaticClass(), TLabel::StaticClass()});
    RegisterComponents("Other", {TCheckBox::StaticClass()});
    // The page name matches "Standard" without regard to case, so no third page appears. TButton
    // is already on that page and keeps its place; only TRadioButton is appended, which leaves
    // three classes from four entries.
    RegisterComponents("standard", {TButton::StaticClass(), TRadioButton::StaticClass()});

    const auto& pages = GetPalettePages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Name, "Standard");
    EXPECT_EQ(pages[0].Classes, (std::vector<TClass>{TButton::StaticClass(), TLabel::StaticClass(),
                                                     TRadioButton::StaticClass()}));
    EXPECT_EQ(pages[1].Name, "Other");
    // Compares addresses: the lookup must hand out the stored page itself, not a copy.
    EXPECT_EQ(FindPalettePage("OTHER"), &pages[1]);
    EXPECT_EQ(FindPalettePage("None"), nullptr);
    // Palette classes can be read from form files.
    EXPECT_EQ(GetClass("TRadioButton"), TRadioButton::StaticClass());
}

TEST_F(TRegistryTest, TheNearestRegisteredClassGivesTheComponentEditor)
{
    // A button reaches TButtonControl before TWinControl and so gets the nearer registration. A
    // scroll box is a TWinControl but no TButtonControl, and a label is neither, which leaves it
    // to TDefaultEditor.
    RegisterComponentEditor(TWinControl::StaticClass(), ComponentEditorClass<TEditorA>());
    RegisterComponentEditor(TButtonControl::StaticClass(), ComponentEditorClass<TEditorB>());
    RegisterComponentEditor(TButtonControl::StaticClass(), ComponentEditorClass<TEditorC>()); // later wins
    TForm* form = NewForm();
    auto* button = new TButton(form);
    auto* label = new TLabel(form);
    auto* box = new TScrollBox(form);

    TTestDesigner designer(form);
    EXPECT_NE(dynamic_cast<TEditorC*>(GetComponentEditor(button, &designer).get()), nullptr);
    EXPECT_NE(dynamic_cast<TEditorA*>(GetComponentEditor(box, &designer).get()), nullptr);
    auto fallback = GetComponentEditor(label, &designer);
    EXPECT_NE(dynamic_cast<TDefaultEditor*>(fallback.get()), nullptr);
    EXPECT_EQ(fallback->GetComponent(), label);
    EXPECT_EQ(fallback->GetDesigner(), &designer);
    EXPECT_EQ(ComponentEditorClass<TEditorC>()->Name, "TEditorC");
}

struct TPropertyLookupCase
{
    const char* Name;
    TClass (*ComponentClass)(); // called in the test: metadata is not built during static start-up
    const char* Prop;
    const char* Expected; // "none": no registration matches
};
ZQ_PRINTS_CASE_NAME(TPropertyLookupCase)

class TPropertyLookup : public TRegistryTest, public ::testing::WithParamInterface<TPropertyLookupCase>
{
};

TEST_P(TPropertyLookup, MostSpecificRegistrationWins)
{
    // Any class, any name: A. Any class, "Caption": B. TButtonControl, any name: C. TButton,
    // any name: A again (registered later than C, one step nearer for a button).
    RegisterPropertyEditor(PropertyTypeOf(tkString), nullptr, "", PropertyEditorClass<TPropA>());
    // A null class and an empty name act as wildcards. For a label's Caption both this entry and
    // the one before it match at the same distance, and the name decides.
    RegisterPropertyEditor(PropertyTypeOf(tkString), nullptr, "Caption", PropertyEditorClass<TPropB>());
    RegisterPropertyEditor(PropertyTypeOf(tkString), TButtonControl::StaticClass(), "",
                           PropertyEditorClass<TPropC>());
    RegisterPropertyEditor(PropertyTypeOf(tkString), TButton::StaticClass(), "",
                           PropertyEditorClass<TPropA>());
    RegisterPropertyEditor(PropertyTypeOf(tkString), TCheckBox::StaticClass(), "Hint",
                           PropertyEditorClass<TPropB>());
    RegisterPropertyEditor(PropertyTypeOf(tkString), TCheckBox::StaticClass(), "",
                           PropertyEditorClass<TPropC>());

    const auto& c = GetParam();
    const TPropInfo* prop = c.ComponentClass()->FindProp(c.Prop);
    ASSERT_NE(prop, nullptr);
    TPropertyEditorClass found = FindRegisteredPropertyEditor(c.ComponentClass(), *prop);
    EXPECT_EQ(found ? found->Name : "none", c.Expected);
}

// Class distance is weighed before the name. A radio button's Caption matches TPropB by name for
// any class and TPropC through TButtonControl, and TPropC wins. Left on a label is of another kind
// than tkString, so none of the six registrations applies.
const TPropertyLookupCase LookupCases[] = {
    {"AnyClassByName", &TLabel::StaticClass, "Caption", "TPropB"},
    {"AnyClassAnyName", &TLabel::StaticClass, "Hint", "TPropA"},
    {"AncestorClassBeatsName", &TRadioButton::StaticClass, "Caption", "TPropC"},
    {"NearerClassBeatsFarther", &TButton::StaticClass, "Caption", "TPropA"},
    {"SameClassNameBeatsAnyName", &TCheckBox::StaticClass, "Hint", "TPropB"},
    {"SameClassAnyName", &TCheckBox::StaticClass, "Caption", "TPropC"},
    {"OtherKindNotMatched", &TLabel::StaticClass, "Left", "none"},
};
INSTANTIATE_TEST_SUITE_P(Registry, TPropertyLookup, ::testing::ValuesIn(LookupCases), TZQCaseName());

// No registration is made here, so FindPropertyEditorClass has to choose by the type of the
// property. Font, PopupMenu and Constraints all hold objects and still need three different
// editors.
TEST_F(TRegistryTest, BasicEditorsFollowThePropertyKind)
{
    struct
    {
        const char* Prop;
        const char* Editor;
    } expected[] = {{"Caption", "TStringProperty"}, {"Left", "TIntegerProperty"},
                    {"Color", "TColorProperty"},    {"Visible", "TBoolProperty"},
                    {"BiDiMode", "TEnumProperty"},  {"Anchors", "TSetProperty"},
                    {"Font", "TFontProperty"},      {"PopupMenu", "TComponentProperty"},
                    {"OnClick", "TMethodProperty"}, {"Constraints", "TClassProperty"}};
    for (const auto& e : expected) {
        const TPropInfo* p = TButton::StaticClass()->FindProp(e.Prop);
        ASSERT_NE(p, nullptr) << e.Prop;
        EXPECT_EQ(FindPropertyEditorClass(TButton::StaticClass(), *p)->Name, e.Editor) << e.Prop;
    }
}

TEST_F(TRegistryTest, PaletteBitmapsByClassNameInCapitals)
{
    // Each character is a hexadecimal digit choosing one of 16 colours. Pixels are stored row by
    // row, so rows[0][0] lands at index 0 and rows[23][23] at 23 * 24 + 23 = 575.
    std::vector<String> rows(PaletteBitmapSize, String(PaletteBitmapSize, '7'));
    rows[0][0] = '9';
    rows[23][23] = 'f';
    RegisterPaletteBitmap16("TBUTTON", rows);

    const TPaletteBitmap* b = PaletteBitmapOf(TButton::StaticClass());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Width, 24);
    EXPECT_EQ(b->Pixels[0], 0x0000FFu);           // red
    EXPECT_EQ(b->Pixels[1], 0xC0C0C0u);           // silver
    EXPECT_EQ(b->Pixels[24 * 24 - 1], 0xFFFFFFu); // white
    EXPECT_EQ(PaletteBitmapOf(TLabel::StaticClass()), nullptr);

    // Three malformed bitmaps follow: a row of 23 characters, a row of the right length with a
    // character that is no digit, and a pixel array of 3 where 24 * 24 = 576 are needed.
    rows[3] = String(23, '0');
    EXPECT_THROW(RegisterPaletteBitmap16("TLABEL", rows), EInvalidOperation);
    rows[3] = String(23, '0') + "x";
    EXPECT_THROW(RegisterPaletteBitmap16("TLABEL", rows), EInvalidOperation);
    EXPECT_THROW(RegisterPaletteBitmap("TLABEL", TPaletteBitmap{24, 24, {1, 2, 3}}), EInvalidOperation);
    // A refused registration must leave nothing behind under the name.
    EXPECT_EQ(FindPaletteBitmap("TLabel"), nullptr);
}

TEST_F(TRegistryTest, CreatedComponentsGetUniqueNamesAParentAndTheDefaultSize)
{
    TForm* form = NewForm();
    auto* box = new TScrollBox(form);
    box->SetName("Button1"); // takes the first name a button would get
    box->SetParent(form);
    TTestDesigner designer(form);

    TButton defaults(nullptr);
    // A width and height of -1 ask for the component's default size, which the ownerless button
    // above supplies for comparison. The form becomes the owner even though the box is the parent.
    auto* b = dynamic_cast<TButton*>(designer.CreateComponent(TButton::StaticClass(), box, 5, 6, -1, -1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetName(), "Button2");
    EXPECT_EQ(b->GetOwner(), form);
    EXPECT_EQ(b->GetParent(), box);
    EXPECT_EQ(b->GetBoundsRect(), TRect(5, 6, 5 + defaults.GetWidth(), 6 + defaults.GetHeight()));
    EXPECT_TRUE(b->IsDesigning());

    // A null parent means the form. The rectangle is given as position and size but compared as
    // edges: 1 + 30 = 31 and 2 + 40 = 42.
    auto* l = dynamic_cast<TLabel*>(designer.CreateComponent(TLabel::StaticClass(), nullptr, 1, 2, 30, 40));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetParent(), form);
    EXPECT_EQ(l->GetBoundsRect(), TRect(1, 2, 31, 42));
    // The created label already holds "Label1"; the name is the class name without its T plus the
    // first free number.
    EXPECT_EQ(designer.UniqueName("TLabel"), "Label2");
    EXPECT_THROW(designer.CreateComponent(TStringList::StaticClass(), nullptr, 0, 0, -1, -1),
                 EComponentError);
}

} // namespace
