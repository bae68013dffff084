// Property editors: how the object inspector shows and changes one published property of the
// selected objects. The designer makes one editor per property and selection.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Font.h"

class IDesigner;

enum TPropertyAttribute {
    paValueList,            // a list of values to pick from (GetValues)
    paSubProperties,        // expands into sub-properties (GetProperties)
    paDialog,               // an ellipsis button that calls Edit
    paMultiSelect,          // shown when several objects are selected
    paAutoUpdate,           // SetValue on every change, not only when the entry is left
    paSortList,             // the value list is shown sorted
    paReadOnly,             // the value text cannot be typed into
    paRevertable,           // the value can be reset to the inherited one
    paFullWidthName,        // the name takes the whole row
    paVolatileSubProperties // sub-properties are asked for again after every change
};
using TPropertyAttributes = TSet<TPropertyAttribute>;

class TPropertyEditor : public TObject
{
public:
    // Instances: the selected objects, all of which publish Prop's name. Prop is the first one's.
    TPropertyEditor(IDesigner* ADesigner, std::vector<TPersistent*> AInstances, const TPropInfo* AProp);

    virtual TPropertyAttributes GetAttributes();
    virtual String GetName();
    // The value text of the first object.
    virtual String GetValue();
    // Sets the value text on every object; EConvertError (or the setter's exception) on a
    // value the property does not take, leaving the objects as they were where it can.
    virtual void SetValue(const String& Value);
    virtual std::vector<String> GetValues();
    // The ellipsis button or a double click: by default, the next value of the value list.
    virtual void Edit();
    // Whether every selected object has the same value.
    virtual bool AllEqual();
    // The sub-property editors of paSubProperties.
    virtual std::vector<std::unique_ptr<TPropertyEditor>> GetProperties();

    TPersistent* GetComponent(int Index) const { return FInstances.at(size_t(Index)); }
    int PropCount() const { return int(FInstances.size()); }
    IDesigner* GetDesigner() const { return FDesigner; }
    const TPropInfo* GetPropInfo() const { return FProp; }
    // The form has changed through this editor.
    void Modified();

protected:
    // The property of the Index-th object (each class has its own accessors).
    const TPropInfo* PropOf(int Index) const;
    TPropValue GetPropValue(int Index = 0) const;
    // Sets Value on every object and reports the change once.
    void SetPropValue(const TPropValue& Value);
    int64_t GetOrdValue(int Index = 0) const;
    String GetStrValue(int Index = 0) const;
    TObject* GetObjValue(int Index = 0) const;

private:
    IDesigner* FDesigner;
    std::vector<TPersistent*> FInstances;
    const TPropInfo* FProp;
};

class TStringProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override;
};

// A component's Name: one component at a time, and the designer's naming rules apply.
class TComponentNameProperty : public TStringProperty
{
public:
    using TStringProperty::TStringProperty;
    TPropertyAttributes GetAttributes() override;
    void SetValue(const String& Value) override; // EComponentError on an invalid or taken name
};

// Integers and 64-bit integers; properties with an identifier map show and take identifiers.
class TIntegerProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override;
};

class TFloatProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override;
};

class TEnumProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override;
    std::vector<String> GetValues() override;
};

class TBoolProperty : public TEnumProperty
{
public:
    using TEnumProperty::TEnumProperty;
    String GetValue() override;
    void SetValue(const String& Value) override;
    std::vector<String> GetValues() override;
};

// A set shows as "[a,b]" and expands into one True/False sub-property per element.
class TSetProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override; // "[a, b]"
    std::vector<std::unique_ptr<TPropertyEditor>> GetProperties() override;
};

// One element of a set property.
class TSetElementProperty : public TPropertyEditor
{
public:
    TSetElementProperty(IDesigner* ADesigner, std::vector<TPersistent*> AInstances, const TPropInfo* AProp,
                        int AElement);
    TPropertyAttributes GetAttributes() override;
    String GetName() override;
    String GetValue() override;
    void SetValue(const String& Value) override;
    std::vector<String> GetValues() override;
    bool AllEqual() override;

private:
    int FElement;
};

// Colours: identifiers (clRed, clBtnFace) or $00BBGGRR; the ellipsis opens the colour dialog.
class TColorProperty : public TIntegerProperty
{
public:
    using TIntegerProperty::TIntegerProperty;
    TPropertyAttributes GetAttributes() override;
    std::vector<String> GetValues() override;
    void Edit() override;
};

// An object held by the property: the value is its class name in parentheses, and its own
// published properties are the sub-properties.
class TClassProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    std::vector<std::unique_ptr<TPropertyEditor>> GetProperties() override;
};

class TFontProperty : public TClassProperty
{
public:
    using TClassProperty::TClassProperty;
    TPropertyAttributes GetAttributes() override;
    void Edit() override; // the font dialog
};

// A string list: the ellipsis opens the string list editor.
class TStringListProperty : public TClassProperty
{
public:
    using TClassProperty::TClassProperty;
    TPropertyAttributes GetAttributes() override;
    void Edit() override;
};

// A reference to another component of the form, by name; the list offers the form's other
// components of the property's class.
class TComponentProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override;
    std::vector<String> GetValues() override;
};

// An event: the name of its handler, kept by the designer.
class TMethodProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override;
    String GetValue() override;
    void SetValue(const String& Value) override; // a valid identifier or "" to clear
    bool AllEqual() override;
    void Edit() override; // proposes a handler name when there is none and shows the event
};

// The dialogs the basic editors open. A designer (or a test) may replace them; each answers
// true when the user confirmed, with the result in its argument.
struct TDesignDialogs
{
    std::function<bool(TColor& Color)> EditColor;
    std::function<bool(TFont* Font)> EditFont;
    std::function<bool(TStrings* Lines, const String& Title)> EditStrings;
};
TDesignDialogs& DesignDialogs();
