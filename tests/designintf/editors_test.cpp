// The default component editor and the basic property editors on real controls: values shown
// and taken, errors that change nothing, several selected controls, sub-properties.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "support/TestDesigner.h"

namespace {

// A component whose only events are neither OnClick nor OnChange.
class TTimerLike : public TComponent
{
    ZQ_CLASS(TTimerLike)
public:
    using TComponent::TComponent;
    TNotifyEvent OnTimer;
    TNotifyEvent OnStop;
};
// OnTimer is published before OnStop, and the default editor test expects it to be the one opened.
void PublishTimerLike(TClassBuilder<TTimerLike>& B)
{
    B.Event("OnTimer", &TTimerLike::OnTimer);
    B.Event("OnStop", &TTimerLike::OnStop);
}

} // namespace
ZQ_IMPLEMENT_CLASS(TTimerLike, TComponent, PublishTimerLike)

namespace {

class TEditorsTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        Form = NewForm();
        Form->SetName("Form1");
        Designer = std::make_unique<TTestDesigner>(Form);
        Button = MakeButton("Button1");
    }
    void TearDown() override
    {
        // The dialog hooks are shared by all tests, and one test installs a lambda that refers to
        // its own local variable. Resetting them keeps a later test from calling it after that
        // variable is gone.
        DesignDialogs() = TDesignDialogs{};
        TZQFixture::TearDown();
    }
    TButton* MakeButton(const String& Name)
    {
        auto* b = new TButton(Form);
        b->SetName(Name);
        b->SetParent(Form);
        return b;
    }
    // The editor of property Name for the given selection.
    std::unique_ptr<TPropertyEditor> EditorOf(const std::vector<TPersistent*>& Sel, const String& Name,
                                              bool Events = false)
    {
        // The first editor whose name matches, regardless of case, is moved out and then belongs
        // to the caller. Null means the selection does not offer that property, which some tests
        // check for. Events chooses between the event editors and those of ordinary properties.
        for (auto& e : GetPropertyEditors(Designer.get(), Sel, Events))
            if (SameText(e->GetName(), Name))
                return std::move(e);
        return nullptr;
    }

    TForm* Form = nullptr;
    std::unique_ptr<TTestDesigner> Designer;
    TButton* Button = nullptr;
};

TEST_F(TEditorsTest, DefaultEditorOpensTheDefaultEventWithAHandlerName)
{
    auto editor = GetComponentEditor(Button, Designer.get());
    // The default editor adds no menu verbs; its work is all in Edit.
    EXPECT_EQ(editor->GetVerbCount(), 0);
    editor->Edit();
    EXPECT_EQ(Designer->GetMethodName(Button, "OnClick"), "Button1Click");
    EXPECT_EQ(Designer->ShownEvent, "OnClick");
    EXPECT_EQ(Designer->Selection, std::vector<TPersistent*>{Button});
    EXPECT_EQ(Designer->ModifiedCount, 1);

    // A handler already named stays, and nothing changes.
    Designer->SetMethodName(Button, "OnClick", "Shared");
    // The second Edit finds a name in place and must not replace it with Button1Click. The count
    // stays at 1, so neither this call nor setting the name directly on the designer counts as a
    // modification.
    editor->Edit();
    EXPECT_EQ(Designer->GetMethodName(Button, "OnClick"), "Shared");
    EXPECT_EQ(Designer->ModifiedCount, 1);

    auto* timer = new TTimerLike(Form);
    timer->SetName("Timer1");
    GetComponentEditor(timer, Designer.get())->Edit();
    // The name is built as for the button: Timer1 plus OnTimer without its On gives Timer1Timer.
    EXPECT_EQ(Designer->GetMethodName(timer, "OnTimer"), "Timer1Timer");
    EXPECT_EQ(DefaultEventName(TComponent::StaticClass()), "");
}

TEST_F(TEditorsTest, ValuesOfTheBasicKindsShowAndTakeText)
{
    // Shown differs from Set where the editor normalises. Blanks around a number go, $00123456
    // comes back in decimal as 1193046, and a set is written in the order of its elements without
    // blanks, whatever order was typed.
    struct
    {
        const char* Prop;
        const char* Set;
        const char* Shown;
    } cases[] = {
        {"Caption", "Press me", "Press me"},
        {"Left", " 42 ", "42"},
        {"Color", "clRed", "clRed"},
        {"Color", "$00123456", "1193046"},
        {"Visible", "false", "False"},
        {"BiDiMode", "bdRightToLeft", "bdRightToLeft"},
        {"Anchors", "[akRight, akTop]", "[akTop,akRight]"},
        {"Anchors", "[]", "[]"},
    };
    for (const auto& c : cases) {
        auto e = EditorOf({Button}, c.Prop);
        ASSERT_NE(e, nullptr) << c.Prop;
        e->SetValue(c.Set);
        EXPECT_EQ(e->GetValue(), c.Shown) << c.Prop << " = " << c.Set;
    }
    // The editors could merely echo their text, so the button itself is asked too.
    EXPECT_EQ(Button->GetCaption(), "Press me");
    EXPECT_EQ(Button->GetLeft(), 42);
    EXPECT_FALSE(Button->GetVisible());
}

TEST_F(TEditorsTest, RejectedValuesChangeNothing)
{
    // The rows cover trailing letters, a number beyond 32 bits, unknown names, an empty set
    // element, missing brackets and a reference to a component that does not exist.
    struct
    {
        const char* Prop;
        const char* Bad;
    } cases[] = {{"Left", "12abc"},          {"Left", "99999999999"},     {"Visible", "maybe"},
                 {"BiDiMode", "sideways"},   {"Anchors", "[akTop,,]"},    {"Anchors", "akTop"},
                 {"Anchors", "[akNowhere]"}, {"PopupMenu", "NoSuchMenu"}, {"Color", "clNoColour"}};
    for (const auto& c : cases) {
        auto e = EditorOf({Button}, c.Prop);
        ASSERT_NE(e, nullptr) << c.Prop;
        String before = e->GetValue();
        EXPECT_THROW(e->SetValue(c.Bad), EConvertError) << c.Prop << " = " << c.Bad;
        // The same editor is read again after the exception, so a value written before the fault
        // was noticed would show here.
        EXPECT_EQ(e->GetValue(), before) << c.Prop;
    }
    // A refused value must not mark the form as modified either; the count covers all rows
    // together.
    EXPECT_EQ(Designer->ModifiedCount, 0);
    // A handler name has to be an identifier, and this one contains blanks.
    auto onClick = EditorOf({Button}, "OnClick", true);
    EXPECT_THROW(onClick->SetValue("not a name"), EConvertError);
}

TEST_F(TEditorsTest, SeveralSelectedControlsShareTheirCommonProperties)
{
    TButton* second = MakeButton("Button2");
    auto* label = new TLabel(Form);
    label->SetName("Label1");
    label->SetParent(Form);
    second->SetLeft(Button->GetLeft());

    auto left = EditorOf({Button, second}, "Left");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->AllEqual());
    // PropCount is the number of objects being edited together, not the number of properties.
    EXPECT_EQ(left->PropCount(), 2);
    left->SetValue("17");
    EXPECT_EQ(Button->GetLeft(), 17);
    EXPECT_EQ(second->GetLeft(), 17);
    // One SetValue writes to both buttons but counts as one modification.
    EXPECT_EQ(Designer->ModifiedCount, 1);
    // A difference of 3 pixels makes the values unequal, and a new editor is asked for so that it
    // sees the changed control.
    second->SetTop(Button->GetTop() + 3);
    EXPECT_FALSE(EditorOf({Button, second}, "Top")->AllEqual());

    // The name is no multi-select property, and only what both classes publish is offered.
    EXPECT_EQ(EditorOf({Button, second}, "Name"), nullptr);
    // Default belongs to the button and not to the label, so the mixed selection drops it, while
    // Caption exists on both and stays.
    EXPECT_EQ(EditorOf({Button, label}, "Default"), nullptr);
    EXPECT_NE(EditorOf({Button, label}, "Caption"), nullptr);
}

TEST_F(TEditorsTest, ClassPropertiesExpandIntoTheHeldObjectsProperties)
{
    auto font = EditorOf({Button}, "Font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetValue(), "(TFont)");
    EXPECT_TRUE(font->GetAttributes().Contains(paSubProperties));
    std::unique_ptr<TPropertyEditor> height;
    // The matching sub-editor is moved out of the list so that it can be used after the loop.
    for (auto& sub : font->GetProperties())
        if (sub->GetName() == "Height")
            height = std::move(sub);
    ASSERT_NE(height, nullptr);
    // The sub-editor works on the font the button holds, so the change arrives there without
    // assigning Font itself.
    height->SetValue("-20");
    EXPECT_EQ(Button->GetFont()->GetHeight(), -20);

    auto anchors = EditorOf({Button}, "Anchors");
    auto elements = anchors->GetProperties();
    // A set expands into one True or False entry for each possible element, four for Anchors.
    // Switching entry 2, akRight, on and entry 0 off rewrites the set, which the parent editor
    // then shows as [akTop,akRight].
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[2]->GetName(), "akRight");
    elements[2]->SetValue("True");
    elements[0]->SetValue("False");
    EXPECT_EQ(anchors->GetValue(), "[akTop,akRight]");
}

TEST_F(TEditorsTest, ComponentReferencesOfferTheOtherComponentsOfTheForm)
{
    auto* menu = new TPopupMenu(Form);
    menu->SetName("PopupMenu1");
    auto* other = new TPopupMenu(Form);
    other->SetName("PopupMenu2");
    auto e = EditorOf({Button}, "PopupMenu");
    ASSERT_NE(e, nullptr);
    // Only components of the property's type are offered: the button is on the same form but not
    // in the list.
    EXPECT_EQ(e->GetValues(), (std::vector<String>{"PopupMenu1", "PopupMenu2"}));
    e->SetValue("PopupMenu2");
    EXPECT_EQ(Button->GetPopupMenu(), other);
    EXPECT_EQ(e->GetValue(), "PopupMenu2");
    e->SetValue("");
    EXPECT_EQ(Button->GetPopupMenu(), nullptr);
}

TEST_F(TEditorsTest, DialogEditorsApplyOnlyWhatTheUserConfirmed)
{
    bool confirm = false;
    DesignDialogs().EditColor = [&](TColor& c) {
        c = clLime;
        return confirm;
    };
    auto color = EditorOf({Button}, "Color");
    ASSERT_TRUE(color->GetAttributes().Contains(paDialog));
    TColor before = Button->GetColor();
    color->Edit();
    EXPECT_EQ(Button->GetColor(), before);
    confirm = true;
    color->Edit();
    EXPECT_EQ(Button->GetColor(), clLime);
    // Edit ran twice, but only the confirmed run counts as a modification.
    EXPECT_EQ(Designer->ModifiedCount, 1);

    // Enumerations step to their next value on a double click.
    auto bidi = EditorOf({Button}, "BiDiMode");
    bidi->Edit();
    EXPECT_EQ(bidi->GetValue(), "bdRightToLeft");
}

} // namespace
