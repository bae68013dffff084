// Unit ZQCtrlsReg: what the form designer calls when the package is installed. Register puts the
// controls on the palette page "ZQCtrls" with their icons, installs the package's component and
// property editors, and registers the control bar's items for form files. Nothing here runs in an
// application.
#pragma once

#include "platform/designintf/DesignIntf.h"

// Verb N (N: the verbs of the framework's default editor) shows the package About dialog.
class TZQCtrlsAboutComponentEditor : public TDefaultEditor
{
public:
    using TDefaultEditor::TDefaultEditor;
    void ExecuteVerb(int Index) override;
    String GetVerb(int Index) override;
    int GetVerbCount() override;

protected:
    // N: the verbs below the package's own.
    int FrameworkVerbCount() { return TDefaultEditor::GetVerbCount(); }
};

// The colour picker's and the colour grid's editor: verb N + 1 and a double click edit the colours.
class TZQColorEditor : public TZQCtrlsAboutComponentEditor
{
public:
    using TZQCtrlsAboutComponentEditor::TZQCtrlsAboutComponentEditor;
    void Edit() override;
    void ExecuteVerb(int Index) override;
    String GetVerb(int Index) override;
    int GetVerbCount() override;
};

// The control bar's editor: verbs N + 1 and N + 2 add a separator and a divider to the bar.
class TZQControlBarEditor : public TZQCtrlsAboutComponentEditor
{
public:
    using TZQCtrlsAboutComponentEditor::TZQCtrlsAboutComponentEditor;
    void ExecuteVerb(int Index) override;
    String GetVerb(int Index) override;
    int GetVerbCount() override;
};

// The About property: read-only text with an ellipsis that shows the About dialog.
class TAboutZQCtrlsProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
};

// A colour storage property: the ellipsis edits the first selected component's colours in the
// colour storage edit dialog, and OK gives every selected component the edited colours.
class TZQColorStorageProperty : public TClassProperty
{
public:
    using TClassProperty::TClassProperty;
    bool AllEqual() override;
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
};

void Register();
