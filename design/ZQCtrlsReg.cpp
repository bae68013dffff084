/*
 * Connects the controls to the form designer. The IDE calls Register when it loads the package;
 * that puts the components on the palette and ties the editors above it to classes and properties,
 * and the IDE then creates those editors on demand. The component editors build on one another:
 * each places its own verbs behind the framework's and hands other indexes to its base class, so
 * ExecuteVerb, GetVerb and GetVerbCount of a class must agree on the numbering. Colour edits
 * report Modified only after the user confirmed them.
 */
#include "design/ZQCtrlsReg.h"

#include "base/ZQAboutDialog.h"
#include "base/ZQButton.h"
#include "base/ZQCtlUtils.h"
#include "base/ZQGraphicButton.h"
#include "base/ZQWinMMPlayer.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "controls/ZQControls.h"
#include "design/ZQCtrlsRegBitmaps.h"
#include "gdictrls/ZQGdiCtrls.h"
#include "resources/ZQResStrings.h"

namespace {
// Anything of this unit: its address names the module the package is loaded from.
const char PackageModuleAnchor = 0;

void ShowAboutDialog()
{
    HINSTANCE instance = const_cast<char*>(&PackageModuleAnchor);
    ZQShowPackageAboutDlg(ZQAboutText(), ZQModuleFileName(instance), String());
}

String AboutVerb()
{
    return ZQAboutText() + " ...";
}

// Edits a component's colours under its name; true when the user confirmed.
bool EditColorsOf(TZQColorStorage* Colors, TComponent* Component)
{
    // An answer other than 1 counts as cancelled, and the callers then leave the form unmarked.
    return EditColorStorage(Colors, Component->GetName()) == 1;
}
} // namespace

// ---- TZQCtrlsAboutComponentEditor ------------------------------------------------------------

void TZQCtrlsAboutComponentEditor::ExecuteVerb(int Index)
{
    // The framework's verbs keep the indexes 0 .. n - 1 and the About verb takes n. With two
    // framework verbs, 0 and 1 go to TDefaultEditor and 2 opens the dialog; a larger index does
    // nothing here, as derived editors handle theirs before they call this.
    int n = FrameworkVerbCount();
    if (Index < n)
        TDefaultEditor::ExecuteVerb(Index);
    else if (Index == n)
        ShowAboutDialog();
}

String TZQCtrlsAboutComponentEditor::GetVerb(int Index)
{
    int n = FrameworkVerbCount();
    if (Index < n)
        return TDefaultEditor::GetVerb(Index);
    // An index behind the About verb yields an empty caption rather than an error.
    return Index == n ? AboutVerb() : String();
}

// Derived editors count from FrameworkVerbCount again and not from this result, so a verb added
// here would also shift their indexes and counts.
int TZQCtrlsAboutComponentEditor::GetVerbCount()
{
    return FrameworkVerbCount() + 1;
}

// ---- TZQColorEditor --------------------------------------------------------------------------

void TZQColorEditor::Edit()
{
    // The component's class decides which colours are edited; for a class that is neither of the
    // two, nothing happens. The designer is told of the change here because the dialog works on
    // the storage directly, not through a property editor.
    TComponent* c = GetComponent();
    if (auto* picker = dynamic_cast<TZQColorPicker*>(c))
        if (EditColorsOf(picker->GetColors(), c))
            GetDesigner()->Modified();
    if (auto* grid = dynamic_cast<TZQColorGrid*>(c))
        if (EditColorsOf(grid->GetColors(), c))
            GetDesigner()->Modified();
}

void TZQColorEditor::ExecuteVerb(int Index)
{
    // The place right behind the About verb: with two framework verbs, index 3 edits the colours
    // while 2 still reaches the base class and shows the About dialog.
    if (Index == FrameworkVerbCount() + 1)
        Edit();
    else
        TZQCtrlsAboutComponentEditor::ExecuteVerb(Index);
}

String TZQColorEditor::GetVerb(int Index)
{
    if (Index == FrameworkVerbCount() + 1)
        return RStrEditColors;
    return TZQCtrlsAboutComponentEditor::GetVerb(Index);
}

int TZQColorEditor::GetVerbCount()
{
    // The framework's verbs, the About verb and the colour verb.
    return FrameworkVerbCount() + 2;
}

// ---- TZQControlBarEditor ---------------------------------------------------------------------

void TZQControlBarEditor::ExecuteVerb(int Index)
{
    // Counted from the About verb, which is item 0; framework verbs come out negative. With two
    // framework verbs, index 3 is item 1 and adds a separator, index 4 is item 2 and adds a
    // divider, and 0 to 2 fall through to the base class.
    int item = Index - FrameworkVerbCount();
    // The bar places the new item itself.
    if (item == 1)
        GetDesigner()->CreateComponent(TZQCtlBarSeparator::StaticClass(), GetComponent(), 0, 0, -1, -1);
    else if (item == 2)
        GetDesigner()->CreateComponent(TZQCtlBarDivider::StaticClass(), GetComponent(), 0, 0, -1, -1);
    else
        TZQCtrlsAboutComponentEditor::ExecuteVerb(Index);
}

String TZQControlBarEditor::GetVerb(int Index)
{
    // The same numbering as in ExecuteVerb, so that a caption always belongs to the action it
    // starts.
    int item = Index - FrameworkVerbCount();
    if (item == 1)
        return RStrAddSeparator;
    if (item == 2)
        return RStrAddDivider;
    return TZQCtrlsAboutComponentEditor::GetVerb(Index);
}

int TZQControlBarEditor::GetVerbCount()
{
    // The framework's verbs, then About, separator and divider.
    return FrameworkVerbCount() + 3;
}

// ---- TAboutZQCtrlsProperty -------------------------------------------------------------------

void TAboutZQCtrlsProperty::Edit()
{
    ShowAboutDialog();
}

TPropertyAttributes TAboutZQCtrlsProperty::GetAttributes()
{
    // paDialog gives the inspector's line a button that calls Edit, and paReadOnly keeps the text
    // from being typed over. Without paMultiSelect the property is shown for a single selected
    // component only.
    return TPropertyAttributes{paDialog, paReadOnly};
}

String TAboutZQCtrlsProperty::GetValue()
{
    return ZQAboutText();
}

// ---- TZQColorStorageProperty -----------------------------------------------------------------

bool TZQColorStorageProperty::AllEqual()
{
    return TPropertyEditor::AllEqual();
}

void TZQColorStorageProperty::Edit()
{
    // The first selected component's storage is the one the dialog edits. If the user cancels, the
    // method returns before the other components are touched and before Modified. The dialog is
    // titled by the property's name here, while the component editor passes the component's name.
    auto* first = dynamic_cast<TZQColorStorage*>(GetObjValue(0));
    if (!first || EditColorStorage(first, GetName()) != 1)
        return;
    // Starts at 1 because storage 0 was edited in place: with three components selected, the
    // second and third receive the colours of the first.
    for (int i = 1; i < PropCount(); ++i)
        if (auto* other = dynamic_cast<TZQColorStorage*>(GetObjValue(i)))
            other->Assign(first);
    // Once, after every component has the colours: the designer's undo step and the inspector's
    // refresh then see all of them.
    Modified();
}

TPropertyAttributes TZQColorStorageProperty::GetAttributes()
{
    // paMultiSelect keeps the property visible for several selected components, which is what lets
    // Edit see a PropCount above 1.
    return TPropertyAttributes{paDialog, paMultiSelect, paReadOnly};
}

// ---- Register --------------------------------------------------------------------------------

void Register()
{
    ZQRegisterPaletteBitmaps();
    // This list only fills the palette page; the property and component editors are bound through
    // separate lists below, so a new control has to be considered for each of them.
    RegisterComponents("ZQCtrls", {TZQColorPicker::StaticClass(),
                                   TZQPenBrushPreview::StaticClass(),
                                   TZQBrushStylePicker::StaticClass(),
                                   TZQColorGrid::StaticClass(),
                                   TZQTreeView::StaticClass(),
                                   TZQButton::StaticClass(),
                                   TZQControlBar::StaticClass(),
                                   TZQDockSite::StaticClass(),
                                   TZQComboBox::StaticClass(),
                                   TZQMemo::StaticClass(),
                                   TZQBinaryEdit::StaticClass(),
                                   TZQHistoryEdit::StaticClass(),
                                   TZQScrollBox::StaticClass(),
                                   TZQIntegerEdit::StaticClass(),
                                   TZQCheckBox::StaticClass(),
                                   TZQRadioButton::StaticClass(),
                                   TZQEdit::StaticClass(),
                                   TZQPanel::StaticClass(),
                                   TZQGraphicButton::StaticClass(),
                                   TZQSplitter::StaticClass(),
                                   TZQWinMMPlayer::StaticClass()});

    // The null component class makes this editor serve TZQColorStorage properties whatever
    // component they belong to.
    RegisterPropertyEditor(PropertyTypeOf(TZQColorStorage::StaticClass()), nullptr, "",
                           PropertyEditorClass<TZQColorStorageProperty>());

    // Bound by class and by the property name About, so that other string properties of these
    // components keep their usual editors.
    for (TClass c : {TZQColorPicker::StaticClass(),
                     TZQColorBrushPicker::StaticClass(),
                     TZQPenBrushPreview::StaticClass(),
                     TZQColorGrid::StaticClass(),
                     TZQTreeView::StaticClass(),
                     TZQComboBox::StaticClass(),
                     TZQMemo::StaticClass(),
                     TZQBinaryEdit::StaticClass(),
                     TZQHistoryEdit::StaticClass(),
                     TZQGraphicButton::StaticClass(),
                     TZQIntegerEdit::StaticClass(),
                     TZQScrollBox::StaticClass(),
                     TZQCheckBox::StaticClass(),
                     TZQRadioButton::StaticClass(),
                     TZQPanel::StaticClass(),
                     TZQEdit::StaticClass(),
                     TZQSplitter::StaticClass(),
                     TZQButton::StaticClass(),
                     TZQControlBar::StaticClass(),
                     TZQWinMMPlayer::StaticClass()})
        RegisterPropertyEditor(PropertyTypeOf(tkString), c, "About",
                               PropertyEditorClass<TAboutZQCtrlsProperty>());

    TComponentEditorClass about = ComponentEditorClass<TZQCtrlsAboutComponentEditor>();
    // The picker and the grid are the two classes TZQColorEditor::Edit knows how to handle; for
    // another class its colour verb would appear but do nothing.
    RegisterComponentEditor(TZQColorPicker::StaticClass(), ComponentEditorClass<TZQColorEditor>());
    RegisterComponentEditor(TZQColorGrid::StaticClass(), ComponentEditorClass<TZQColorEditor>());
    for (TClass c : {
             TZQColorBrushPicker::StaticClass(),
             TZQPenBrushPreview::StaticClass(),
             TZQTreeView::StaticClass(),
             TZQComboBox::StaticClass(),
             TZQMemo::StaticClass(),
             TZQBinaryEdit::StaticClass(),
             TZQHistoryEdit::StaticClass(),
             TZQIntegerEdit::StaticClass(),
             TZQScrollBox::StaticClass(),
             TZQCheckBox::StaticClass(),
             TZQRadioButton::StaticClass(),
             TZQPanel::StaticClass(),
             TZQEdit::StaticClass(),
             TZQGraphicButton::StaticClass(),
             TZQSplitter::StaticClass(),
             TZQButton::StaticClass(),
         })
        RegisterComponentEditor(c, about);
    // The bar needs its own editor, since separators and dividers are created through its verbs
    // and are not on the palette.
    RegisterComponentEditor(TZQControlBar::StaticClass(), ComponentEditorClass<TZQControlBarEditor>());
    RegisterComponentEditor(TZQWinMMPlayer::StaticClass(), about);

    // Makes the two classes known by name to the streaming system, which needs that to create them
    // when it reads a form containing them; they are absent from the RegisterComponents list.
    RegisterClasses({TZQCtlBarSeparator::StaticClass(), TZQCtlBarDivider::StaticClass()});
}
