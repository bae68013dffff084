// The design-time unit: what Register puts on the palette and installs, the verbs of the component
// editors and what they do on a designed form, and the two property editors.
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <set>

#include "base/ZQAboutDialog.h"
#include "base/ZQButton.h"
#include "base/ZQGraphicButton.h"
#include "base/ZQWinMMPlayer.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "controls/PackageFixture.h"
#include "design/ZQCtrlsReg.h"
#include "design/ZQCtrlsRegBitmaps.h"
#include "gdictrls/ZQGdiCtrls.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/LaterTimer.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TestDesigner.h"

namespace {
// The palette page in its order. Two of its classes may not be built into this program yet; the
// tests leave out exactly those while they are missing, and nothing else.
const char* const CPaletteOrder[] = {
    "TZQColorPicker",   "TZQPenBrushPreview", "TZQBrushStylePicker", "TZQColorGrid", "TZQTreeView",
    "TZQListView",      "TZQButton",          "TZQControlBar",       "TZQDockSite",  "TZQComboBox",
    "TZQMemo",          "TZQBinaryEdit",      "TZQHistoryEdit",      "TZQRichedit",  "TZQScrollBox",
    "TZQIntegerEdit",   "TZQCheckBox",        "TZQRadioButton",      "TZQEdit",      "TZQPanel",
    "TZQGraphicButton", "TZQSplitter",        "TZQWinMMPlayer",
};
const std::set<String> CMayBeMissing = {"TZQListView", "TZQRichedit"};

// The About property editor's classes, in the order they are registered.
const char* const CAboutPropertyClasses[] = {
    "TZQColorPicker",   "TZQColorBrushPicker", "TZQPenBrushPreview",
    "TZQColorGrid",     "TZQTreeView",         "TZQComboBox",
    "TZQMemo",          "TZQBinaryEdit",       "TZQHistoryEdit",
    "TZQGraphicButton", "TZQIntegerEdit",      "TZQScrollBox",
    "TZQCheckBox",      "TZQRadioButton",      "TZQPanel",
    "TZQEdit",          "TZQSplitter",         "TZQRichedit",
    "TZQButton",        "TZQControlBar",       "TZQWinMMPlayer",
};

// A class by name: the package's streaming registry, or the few bases no form file names.
TClass ClassNamed(const String& Name)
{
    if (Name == "TZQColorBrushPicker")
        return TZQColorBrushPicker::StaticClass();
    return GetClass(Name);
}

// The names of List that exist, failing for a missing one that is not allowed to be.
template <size_t N> std::vector<String> Present(const char* const (&List)[N])
{
    // The result keeps the order of List, so it can be compared directly with the order of the
    // palette page.
    std::vector<String> out;
    for (const char* name : List) {
        if (ClassNamed(name))
            out.push_back(name);
        else
            EXPECT_TRUE(CMayBeMissing.count(name)) << name << " is not built";
    }
    return out;
}

// The path of the running program with its links resolved, which is what the About dialog is
// expected to be given. It is empty if the path can't be resolved.
String ProgramFile()
{
    char path[PATH_MAX];
    return realpath("/proc/self/exe", path) ? String(path) : String();
}

// Registers the design-time unit afresh for each test and records calls of the About dialog
// instead of showing it. Designer starts without a root, so the tests that run component editors
// set Root to Form first.
class CtrlsReg : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        // Clearing first makes the test see exactly one run of Register. Otherwise entries from an
        // earlier test could stay and hide a missing one or appear twice.
        ClearDesignRegistrations();
        Register();
        Form = NewForm(600, 400);
        Form->SetName("Form1");
        // The hook stands in for the modal dialog, which would otherwise wait for a user. The
        // calls are kept in AboutCalls for the tests to compare.
        ZQSetPackageAboutDlgHook([this](const String& Text, const String& File, const String& Extra) {
            AboutCalls.push_back({Text, File, Extra});
        });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        ZQSetPackageAboutDlgHook(nullptr);
        ClearDesignRegistrations();
        TZQPackageFixture::TearDown();
    }
    // Puts a named component on the form, as dropping it from the palette would. The form is both
    // owner and parent, so it frees the component.
    template <typename T> T* Drop(const char* Name)
    {
        auto* c = new T(Form);
        c->SetName(Name);
        c->SetParent(Form);
        return c;
    }
    // The same for a class known only at run time. It sets no name, and a component that is not a
    // control gets no parent.
    TComponent* DropClass(TClass C)
    {
        auto* c = dynamic_cast<TComponent*>(C->Create(Form));
        if (auto* control = dynamic_cast<TControl*>(c))
            control->SetParent(Form);
        return c;
    }
    // The verbs of the framework's default editor, which every package editor keeps below its own.
    int FrameworkVerbs() { return TDefaultEditor(Form, &Designer).GetVerbCount(); }
    // Returns the editor of one property for the given selection, or nullptr if none is offered.
    // The match is moved out of the list, so it outlives the other editors.
    std::unique_ptr<TPropertyEditor> PropertyEditor(std::vector<TPersistent*> Selection, const String& Name)
    {
        for (auto& e : GetPropertyEditors(&Designer, Selection))
            if (e->GetName() == Name)
                return std::move(e);
        return nullptr;
    }

    TForm* Form = nullptr;
    TTestDesigner Designer{nullptr};
    // One entry for each call of the dialog, holding its text, file name and extra text in that
    // order.
    std::vector<std::vector<String>> AboutCalls;
};
} // namespace

TEST_F(CtrlsReg, ThePalettePageHoldsTheClassesInOrder)
{
    const TPalettePage* page = FindPalettePage("ZQCtrls");
    ASSERT_NE(page, nullptr);
    std::vector<String> names;
    for (TClass c : page->Classes)
        names.push_back(c->Name);
    // A class that is allowed to be missing drops out of the expected list, and the rest must
    // still match in number and order.
    EXPECT_EQ(names, Present(CPaletteOrder));
}

TEST_F(CtrlsReg, TwentyIconsOfSixteenColoursAndNoneForTheOthers)
{
    // The colours an icon may use. A pixel outside these sixteen fails the test below.
    std::set<uint32_t> palette;
    for (int i = 0; i < 16; ++i)
        palette.insert(PaletteColor16(i));
    // Holds the pixels of each icon seen so far. Inserting a picture that is already there returns
    // false, which is how two equal icons are found.
    std::set<std::vector<uint32_t>> pictures;
    ASSERT_EQ(ZQPaletteBitmapNames().size(), 20u);
    for (const String& name : ZQPaletteBitmapNames()) {
        SCOPED_TRACE(name);
        const TPaletteBitmap* b = FindPaletteBitmap(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Width, 24);
        EXPECT_EQ(b->Height, 24);
        std::set<uint32_t> used(b->Pixels.begin(), b->Pixels.end());
        EXPECT_GE(used.size(), 3u) << "a picture, not a plain square";
        for (uint32_t c : used)
            EXPECT_TRUE(palette.count(c)) << std::hex << c;
        EXPECT_TRUE(pictures.insert(b->Pixels).second) << "drawn like another icon";
    }
    // Each palette class with an icon finds it by its name; three get the designer's default.
    for (const String& name : Present(CPaletteOrder)) {
        // The palette has 23 names, and these three have no icon, which leaves the 20 counted
        // above. For them the lookup must return nullptr, for the others a bitmap.
        bool none = name == "TZQListView" || name == "TZQButton" || name == "TZQRadioButton";
        EXPECT_EQ(PaletteBitmapOf(ClassNamed(name)) == nullptr, none) << name;
    }
}

TEST_F(CtrlsReg, TheAboutPropertyEditorIsRegisteredForItsClassesOnly)
{
    // String properties as a class may publish them (the binary editor and the colour-brush
    // picker base publish no About of their own, but their registrations stand all the same).
    TPropInfo about, hint;
    // Both descriptions are string properties and differ only in name. A registration that matched
    // every string would therefore also answer for Hint and fail.
    about.Name = "About";
    about.Kind = hint.Kind = tkString;
    hint.Name = "Hint";
    TPropertyEditorClass editor = PropertyEditorClass<TAboutZQCtrlsProperty>();
    std::vector<String> classes = Present(CAboutPropertyClasses);
    classes.push_back("TZQBrushStylePicker"); // through TZQColorBrushPicker
    for (const String& name : classes) {
        TClass c = ClassNamed(name);
        EXPECT_EQ(FindRegisteredPropertyEditor(c, about), editor) << name;
        EXPECT_EQ(FindRegisteredPropertyEditor(c, hint), nullptr) << name << ": Hint";
        if (const TPropInfo* published = c->FindProp("About"))
            EXPECT_EQ(FindPropertyEditorClass(c, *published), editor) << name;
    }
    // Counter-examples: a package control outside the list and a plain form must not get the
    // editor, so it can't have been registered for a common base class.
    for (TClass c : {TZQDockSite::StaticClass(), TForm::StaticClass()})
        EXPECT_EQ(FindRegisteredPropertyEditor(c, about), nullptr) << c->Name;
}

TEST_F(CtrlsReg, TheAboutPropertyIsReadOnlyTextWhoseEllipsisShowsTheDialog)
{
    auto* edit = Drop<TZQEdit>("Edit1");
    auto e = PropertyEditor({edit}, "About");
    ASSERT_NE(e, nullptr);
    ASSERT_NE(dynamic_cast<TAboutZQCtrlsProperty*>(e.get()), nullptr);
    EXPECT_EQ(e->GetAttributes(), (TPropertyAttributes{paDialog, paReadOnly}));
    EXPECT_EQ(e->GetValue(), ZQAboutText());
    e->Edit();
    ASSERT_EQ(AboutCalls.size(), 1u);
    EXPECT_EQ(AboutCalls[0], (std::vector<String>{ZQAboutText(), ProgramFile(), ""}));
    // Showing the dialog changes nothing in the form, so the designer must not be told of a
    // change.
    EXPECT_EQ(Designer.ModifiedCount, 0);
}

namespace {
// One row for each class of the palette, with the editor it should get. The class name also serves
// as the name of the test case.
struct TEditorCase
{
    const char* Name;   // the component class
    const char* Editor; // "" : none of the package
};
ZQ_PRINTS_CASE_NAME(TEditorCase)

const TEditorCase EditorCases[] = {
    {"TZQColorPicker", "TZQColorEditor"},
    {"TZQColorGrid", "TZQColorEditor"},
    {"TZQBrushStylePicker", "TZQCtrlsAboutComponentEditor"},
    {"TZQPenBrushPreview", "TZQCtrlsAboutComponentEditor"},
    {"TZQTreeView", "TZQCtrlsAboutComponentEditor"},
    {"TZQComboBox", "TZQCtrlsAboutComponentEditor"},
    {"TZQMemo", "TZQCtrlsAboutComponentEditor"},
    {"TZQBinaryEdit", "TZQCtrlsAboutComponentEditor"},
    {"TZQHistoryEdit", "TZQCtrlsAboutComponentEditor"},
    {"TZQIntegerEdit", "TZQCtrlsAboutComponentEditor"},
    {"TZQScrollBox", "TZQCtrlsAboutComponentEditor"},
    {"TZQCheckBox", "TZQCtrlsAboutComponentEditor"},
    {"TZQRadioButton", "TZQCtrlsAboutComponentEditor"},
    {"TZQPanel", "TZQCtrlsAboutComponentEditor"},
    {"TZQEdit", "TZQCtrlsAboutComponentEditor"},
    {"TZQGraphicButton", "TZQCtrlsAboutComponentEditor"},
    {"TZQSplitter", "TZQCtrlsAboutComponentEditor"},
    {"TZQRichedit", "TZQCtrlsAboutComponentEditor"},
    {"TZQButton", "TZQCtrlsAboutComponentEditor"},
    {"TZQControlBar", "TZQControlBarEditor"},
    {"TZQWinMMPlayer", "TZQCtrlsAboutComponentEditor"},
    {"TZQListView", ""},
    {"TZQDockSite", ""},
};

class CtrlsRegEditors : public CtrlsReg, public ::testing::WithParamInterface<TEditorCase>
{
};
} // namespace

// The most specific registration wins; the About verb of every class with an editor shows the
// same dialog.
TEST_P(CtrlsRegEditors, TheClassGetsItsEditorAndItsAboutVerbShowsTheDialog)
{
    const TEditorCase& c = GetParam();
    ZQPackageLoad();
    TClass cls = ClassNamed(c.Name);
    // A class that isn't built skips its case, but only if its name is on the list of those that
    // may be missing. Any other missing class fails.
    if (!cls) {
        ASSERT_TRUE(CMayBeMissing.count(c.Name)) << c.Name << " is not built";
        GTEST_SKIP() << c.Name << " is not built into this program yet";
    }
    TComponentEditorClass registered = FindComponentEditorClass(cls);
    // No registration reads as an empty name here, so rows with and without an editor go through
    // the same comparison.
    ASSERT_EQ(registered ? registered->Name : String(), String(c.Editor));
    Designer.Root = Form;
    TComponent* component = DropClass(cls);
    std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, &Designer);
    // The framework's verbs take the indexes 0 to n - 1, so n is the first one that belongs to the
    // package.
    int n = FrameworkVerbs();
    // An empty editor name marks a class that the framework's default editor serves. It has no
    // verbs of the package, so the About checks don't apply.
    if (!*c.Editor) {
        EXPECT_EQ(editor->GetVerbCount(), n) << "the framework's editor alone";
        return;
    }
    // Stops the test here if the editor has no verb of its own, because the lines below use index
    // n.
    ASSERT_GT(editor->GetVerbCount(), n);
    EXPECT_EQ(editor->GetVerb(n), ZQAboutText() + " ...");
    editor->ExecuteVerb(n);
    ASSERT_EQ(AboutCalls.size(), 1u);
    EXPECT_EQ(AboutCalls[0], (std::vector<String>{ZQAboutText(), ProgramFile(), ""}));
    EXPECT_EQ(Designer.ModifiedCount, 0);
}
INSTANTIATE_TEST_SUITE_P(Register, CtrlsRegEditors, ::testing::ValuesIn(EditorCases), TZQCaseName());

TEST_F(CtrlsReg, VerbTablesFollowTheFrameworksVerbs)
{
    Designer.Root = Form;
    // Pairs an editor with the verbs it adds, in the order they must follow the framework's.
    struct TVerbs
    {
        TComponentEditor* Editor;
        std::vector<String> Own; // verbs N, N + 1, ...
    };
    TZQCtrlsAboutComponentEditor about(Drop<TZQEdit>("Edit1"), &Designer);
    TZQColorEditor color(Drop<TZQColorPicker>("ColorPicker1"), &Designer);
    TZQControlBarEditor bar(Drop<TZQControlBar>("ControlBar1"), &Designer);
    TDefaultEditor framework(Form, &Designer);
    int n = framework.GetVerbCount();
    String aboutVerb = ZQAboutText() + " ...";
    for (const TVerbs& v : {TVerbs{&about, {aboutVerb}}, TVerbs{&color, {aboutVerb, "Edit Colors ..."}},
                            TVerbs{&bar, {aboutVerb, "Add separator", "Add divider"}}}) {
        // With two verbs of its own, the colour editor must count n + 2: About at n and "Edit
        // Colors ..." at n + 1. The bar editor has three, up to n + 2.
        ASSERT_EQ(v.Editor->GetVerbCount(), n + int(v.Own.size()));
        // The framework's verbs must keep their places and texts, so that an index below n means
        // the same in each editor.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(v.Editor->GetVerb(i), framework.GetVerb(i));
        for (size_t i = 0; i < v.Own.size(); ++i)
            EXPECT_EQ(v.Editor->GetVerb(n + int(i)), v.Own[i]);
    }
}

TEST_F(CtrlsReg, TheAboutEditorsDoubleClickIsTheFrameworks)
{
    // Two equal controls, one edited through the package's editor and one through the framework's.
    // If both get a handler named by the same rule, the package has left the double click alone.
    Designer.Root = Form;
    auto* a = Drop<TZQEdit>("Edit1");
    auto* b = Drop<TZQEdit>("Edit2");
    TZQCtrlsAboutComponentEditor(a, &Designer).Edit();
    TDefaultEditor(b, &Designer).Edit();
    String event = DefaultEventName(TZQEdit::StaticClass());
    ASSERT_FALSE(event.empty());
    // The handler's name is the component's name and the event without its first two letters. An
    // event called OnClick would give Edit1Click.
    EXPECT_EQ(Designer.GetMethodName(a, event), "Edit1" + event.substr(2));
    EXPECT_EQ(Designer.GetMethodName(b, event), "Edit2" + event.substr(2));
    EXPECT_EQ(Designer.ShownEvent, event);
    // A double click must not open the About dialog, although About is the first verb the package
    // adds.
    EXPECT_TRUE(AboutCalls.empty());
}

TEST_F(CtrlsReg, AddSeparatorAndAddDividerPutOneItemOnTheBar)
{
    Designer.Root = Form;
    auto* bar = Drop<TZQControlBar>("ControlBar1");
    TZQControlBarEditor editor(bar, &Designer);
    // The index n itself is the About verb, so the separator is n + 1 and the divider n + 2.
    int n = FrameworkVerbs();
    editor.ExecuteVerb(n + 1);
    // The designer lists what was created through it. One entry now and two after the next verb
    // show that each call makes exactly one item.
    ASSERT_EQ(Designer.Created.size(), 1u);
    auto* separator = dynamic_cast<TZQCtlBarSeparator*>(Designer.Created[0]);
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(dynamic_cast<TZQCtlBarDivider*>(separator), nullptr) << "a separator, not a divider";
    // The form owns the item, although the bar is its parent. Ownership by the form is what lets
    // FindComponent on the form reach it by name.
    EXPECT_EQ(separator->GetOwner(), Form);
    EXPECT_EQ(separator->GetParent(), bar);
    editor.ExecuteVerb(n + 2);
    ASSERT_EQ(Designer.Created.size(), 2u);
    auto* divider = dynamic_cast<TZQCtlBarDivider*>(Designer.Created[1]);
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->GetOwner(), Form);
    EXPECT_EQ(divider->GetParent(), bar);
    // Both names must differ, because components with the same owner can't share one.
    EXPECT_NE(divider->GetName(), separator->GetName());
    EXPECT_TRUE(AboutCalls.empty());
}

TEST_F(CtrlsReg, ColorEditorEditsTheColoursAndMarksModifiedOnlyOnOk)
{
    Designer.Root = Form;
    auto* picker = Drop<TZQColorPicker>("ColorPicker1");
    auto* grid = Drop<TZQColorGrid>("ColorGrid1");
    // The picker through its verb, the grid by a double click.
    struct TTarget
    {
        TComponent* Component;
        TZQColorStorage* Colors;
        bool ByVerb;
    };
    for (TTarget t : {TTarget{picker, picker->GetColors(), true}, TTarget{grid, grid->GetColors(), false}}) {
        SCOPED_TRACE(t.Component->GetName());
        // Reset once for each target and not for each answer, so the count after OK also shows
        // that the cancelled round added nothing.
        Designer.ModifiedCount = 0;
        // A copy and not a pointer, because the storage itself is changed by the editor and must
        // be compared with its earlier contents.
        TZQColorStorage before;
        before.Assign(t.Colors);
        TZQColorEditor editor(t.Component, &Designer);
        String caption;
        // Cancel comes first, while the colours still equal the copy. After OK they differ for
        // good, and a cancelled edit could no longer be told by comparing with it.
        for (bool ok : {false, true}) {
            // The answer must be queued before the editor starts, since the call below returns
            // only when the dialog is closed. The timer then fires while the dialog is open,
            // changes a colour and clicks one of the buttons.
            ZQLater(50, [&] {
                auto* dlg = dynamic_cast<TZQColorStorageEditDlg*>(Screen->GetActiveCustomForm());
                ASSERT_NE(dlg, nullptr);
                caption = dlg->GetCaption();
                dlg->GetGrid()->GetColors()->SetColor(0, TColor(0x00FF00));
                Click(ok ? dlg->GetOkButton() : dlg->GetCancelButton(), 5, 5);
            });
            if (t.ByVerb)
                editor.ExecuteVerb(FrameworkVerbs() + 1);
            else
                editor.Edit();
            // The caption is read while the dialog is open and checked afterwards. It shows which
            // component is being edited.
            EXPECT_EQ(caption, t.Component->GetName());
            EXPECT_EQ(Designer.ModifiedCount, ok ? 1 : 0);
            // Equal to the copy after Cancel, different after OK.
            EXPECT_EQ(t.Colors->IsEqualTo(&before), !ok);
        }
        EXPECT_EQ(t.Colors->GetColor(0), TColor(0x00FF00));
    }
}

namespace {
// Looks at the selection whenever the form is marked modified.
class TWatchingDesigner : public TTestDesigner
{
public:
    using TTestDesigner::TTestDesigner;
    // The base class counts the call first, then the check looks at the components at that very
    // moment, before the editor goes on.
    void Modified() override
    {
        TTestDesigner::Modified();
        if (Check)
            Check();
    }
    // May be empty, in which case the designer only counts.
    std::function<void()> Check;
};
} // namespace

TEST_F(CtrlsReg, ColorsOfTwoSelectedComponentsAreEditedTogether)
{
    auto* picker = Drop<TZQColorPicker>("ColorPicker1");
    auto* grid = Drop<TZQColorGrid>("ColorGrid1");
    // With equal colours at the start, the test couldn't tell whether the second component
    // received anything.
    grid->GetColors()->SetColor(3, TColor(0x123456)); // the two start different
    TWatchingDesigner designer(Form);
    bool allAssignedWhenMarked = false;
    // Records whether both storages already agree at the time of the mark. The flag starts false,
    // so it also stays false if the form is never marked.
    designer.Check = [&] { allAssignedWhenMarked = grid->GetColors()->IsEqualTo(picker->GetColors()); };
    std::unique_ptr<TPropertyEditor> e;
    // The search is repeated here because the fixture's helper asks for editors with its own
    // designer, and this test needs the one that watches.
    for (auto& each : GetPropertyEditors(&designer, {picker, grid}))
        if (each->GetName() == "Colors")
            e = std::move(each);
    ASSERT_NE(e, nullptr) << "the colour storage property is offered for a multiple selection";
    ASSERT_NE(dynamic_cast<TZQColorStorageProperty*>(e.get()), nullptr);
    EXPECT_EQ(e->GetAttributes(), (TPropertyAttributes{paDialog, paMultiSelect, paReadOnly}));
    EXPECT_FALSE(e->AllEqual()) << "two storages";
    EXPECT_EQ(e->GetValue(), "(TZQColorStorage)");

    // Copies of both, as they start different: Cancel must leave each with its own colours, not
    // merely leave them unlike each other.
    TZQColorStorage pickerBefore, gridBefore;
    pickerBefore.Assign(picker->GetColors());
    gridBefore.Assign(grid->GetColors());
    String caption;
    auto answer = [&](bool Ok) {
        // Ok is captured by value because the timer fires after answer has returned and its
        // parameter is gone. The caption lives in the test body and can be captured by reference.
        ZQLater(50, [&, Ok] {
            auto* dlg = dynamic_cast<TZQColorStorageEditDlg*>(Screen->GetActiveCustomForm());
            ASSERT_NE(dlg, nullptr);
            caption = dlg->GetCaption();
            dlg->GetGrid()->GetColors()->SetColor(1, TColor(0x0000FF));
            Click(Ok ? dlg->GetOkButton() : dlg->GetCancelButton(), 5, 5);
        });
    };
    answer(false);
    e->Edit();
    // For the property the caption is the property's name, where the component editor shows the
    // component's.
    EXPECT_EQ(caption, "Colors");
    EXPECT_EQ(designer.ModifiedCount, 0);
    EXPECT_TRUE(picker->GetColors()->IsEqualTo(&pickerBefore));
    EXPECT_TRUE(grid->GetColors()->IsEqualTo(&gridBefore));

    answer(true);
    e->Edit();
    // One mark for the whole selection, not one for each component.
    EXPECT_EQ(designer.ModifiedCount, 1);
    EXPECT_TRUE(allAssignedWhenMarked) << "marked modified before every component had the colours";
    EXPECT_EQ(picker->GetColors()->GetColor(1), TColor(0x0000FF));
    EXPECT_TRUE(grid->GetColors()->IsEqualTo(picker->GetColors()));
    // Entry 3 was changed only in the grid, and the dialog touched only entry 1. That entry 3 now
    // equals the picker's old colour shows that the whole storage was copied and not just the
    // edited entry.
    EXPECT_EQ(grid->GetColors()->GetColor(3), pickerBefore.GetColor(3))
        << "the first one's colours, all of them";
}

TEST_F(CtrlsReg, FormFilesWithSeparatorsAndDividersReadAfterRegister)
{
    const char* text = "object Form2: TForm\n"
                       "  object ControlBar1: TZQControlBar\n"
                       "    object ZQCtlBarSeparator1: TZQCtlBarSeparator\n"
                       "    end\n"
                       "    object ZQCtlBarDivider1: TZQCtlBarDivider\n"
                       "    end\n"
                       "  end\n"
                       "end\n";
    // The fixture has already called Register, so both classes are known by now. They are taken
    // out to show that reading fails without them and that Register is what puts them back.
    UnRegisterClass(TZQCtlBarSeparator::StaticClass());
    UnRegisterClass(TZQCtlBarDivider::StaticClass());
    auto* refused = new TForm(Application);
    EXPECT_THROW(ReadComponentFromText(text, refused), Exception) << "unknown without the registration";
    // The failed form is deleted at once, so that nothing it may have read stays with the
    // application.
    delete refused;

    // As in the fixture, the old registrations go first, so the second Register starts from
    // nothing.
    ClearDesignRegistrations();
    Register();
    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* bar = dynamic_cast<TZQControlBar*>(copy->FindComponent("ControlBar1"));
    ASSERT_NE(bar, nullptr);
    auto* separator = dynamic_cast<TZQCtlBarSeparator*>(copy->FindComponent("ZQCtlBarSeparator1"));
    auto* divider = dynamic_cast<TZQCtlBarDivider*>(copy->FindComponent("ZQCtlBarDivider1"));
    ASSERT_NE(separator, nullptr);
    ASSERT_NE(divider, nullptr);
    // Reading must also rebuild the nesting: both items sit on the bar, while the form finds them
    // by name as their owner.
    EXPECT_EQ(separator->GetParent(), bar);
    EXPECT_EQ(divider->GetParent(), bar);
    // Neither is on the palette.
    for (TClass c : FindPalettePage("ZQCtrls")->Classes)
        EXPECT_FALSE(c->InheritsFrom(TZQCtlBarSeparator::StaticClass())) << c->Name;
}

TEST_F(CtrlsReg, TheAboutVerbShowsTheRealDialogWithTheProgramsFile)
{
    // Without the hook the verb opens the real dialog. It is modal, so the closing key press has
    // to be queued before the verb runs.
    ZQSetPackageAboutDlgHook(nullptr);
    Designer.Root = Form;
    TZQCtrlsAboutComponentEditor editor(Drop<TZQEdit>("Edit1"), &Designer);
    String text, file;
    ZQLater(50, [&] {
        auto* dlg = dynamic_cast<TForm*>(Screen->GetActiveCustomForm());
        ASSERT_NE(dlg, nullptr);
        // If no dialog had opened, the active form could be the designed one. This keeps its
        // labels from being read by mistake.
        ASSERT_NE(dlg, Form);
        // If the label isn't there, the text stays empty and the comparison after the dialog
        // fails.
        if (auto* l = dynamic_cast<TLabel*>(dlg->FindComponent("AboutText")))
            text = l->GetCaption();
        if (auto* l = dynamic_cast<TLabel*>(dlg->FindComponent("ModuleFileName")))
            file = l->GetCaption();
        // Return closes the dialog and lets ExecuteVerb come back, so the labels have to be read
        // before it.
        Press(VK_RETURN);
    });
    editor.ExecuteVerb(FrameworkVerbs());
    EXPECT_EQ(text, ZQAboutText());
    EXPECT_EQ(file, ProgramFile());
}
