/*
 * Turns published properties of one or more selected objects into text and back. An editor reads
 * the first object for display, while a write goes to each object through that object's own
 * property record and ends in one Modified call to the designer. Values travel as a TPropValue
 * variant, which the ordinal, string and object getters unpack for the editors of each kind. Sets
 * and held objects expand into further editors, event editors keep handler names in the designer
 * instead of in the object, and the dialog-based editors call the replaceable functions returned
 * by DesignDialogs.
 */
#include "platform/designintf/PropertyEditor.h"

#include <algorithm>
#include <cstdlib>

#include "platform/designintf/ComponentEditor.h"
#include "platform/designintf/DesignRegistry.h"
#include "platform/designintf/Designer.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Font.h"

namespace {

// Never returns, so code after a failed check can rely on the checked value, such as an index that
// is not negative.
[[noreturn]] void InvalidValue(const String& Value, const String& Prop)
{
    throw EConvertError("Invalid property value '" + Value + "' for " + Prop);
}

// The index of Name in Names without letter case, -1 when absent.
int IndexOfName(const std::vector<String>& Names, const String& Name)
{
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], Name))
            return int(i);
    return -1;
}

} // namespace

// ---- TPropertyEditor -----------------------------------------------------------------------

TPropertyEditor::TPropertyEditor(IDesigner* ADesigner, std::vector<TPersistent*> AInstances,
                                 const TPropInfo* AProp)
    : FDesigner(ADesigner), FInstances(std::move(AInstances)), FProp(AProp)
{
    // Tests the members and not the parameters, because AInstances has already been moved from.
    // Later code relies on this check: index 0 exists and FProp is not null.
    if (FInstances.empty() || !FProp)
        throw EInvalidOperation("A property editor needs a property and at least one object");
}

TPropertyAttributes TPropertyEditor::GetAttributes()
{
    return {paMultiSelect, paRevertable};
}

String TPropertyEditor::GetName()
{
    return FProp->Name;
}

String TPropertyEditor::GetValue()
{
    return "(unknown)";
}

void TPropertyEditor::SetValue(const String&) {}

std::vector<String> TPropertyEditor::GetValues()
{
    return {};
}

void TPropertyEditor::Edit()
{
    if (!GetAttributes().Contains(paValueList))
        return;
    std::vector<String> values = GetValues();
    if (values.empty())
        return;
    // A current value missing from the list gives -1, so the next one is index 0. With three
    // values, index 2 gives 3 % 3 = 0 and wraps to the start.
    int i = IndexOfName(values, GetValue());
    SetValue(values[size_t(i + 1) % values.size()]);
}

bool TPropertyEditor::AllEqual()
{
    // Compares whole variants, so values of different types count as different even if they would
    // show the same text.
    TPropValue first = GetPropValue(0);
    for (int i = 1; i < PropCount(); ++i)
        if (GetPropValue(i) != first)
            return false;
    return true;
}

std::vector<std::unique_ptr<TPropertyEditor>> TPropertyEditor::GetProperties()
{
    return {};
}

void TPropertyEditor::Modified()
{
    if (FDesigner)
        FDesigner->Modified();
}

const TPropInfo* TPropertyEditor::PropOf(int Index) const
{
    // FProp belongs to the first object's class. The others are looked up by name, since a
    // different class may publish the same property with other accessors.
    if (Index == 0)
        return FProp;
    const TPropInfo* p = GetComponent(Index)->ClassType()->FindProp(FProp->Name);
    if (!p)
        throw EInvalidOperation(GetComponent(Index)->ClassName() + " has no property " + FProp->Name);
    return p;
}

TPropValue TPropertyEditor::GetPropValue(int Index) const
{
    const TPropInfo* p = PropOf(Index);
    // A property without a getter yields a default-constructed variant, not an error.
    return p->Get ? p->Get(GetComponent(Index)) : TPropValue();
}

void TPropertyEditor::SetPropValue(const TPropValue& Value)
{
    // Modified comes after the loop, so the designer hears of the change once, and not at all when
    // a setter throws.
    for (int i = 0; i < PropCount(); ++i) {
        const TPropInfo* p = PropOf(i);
        if (!p->Set)
            throw EInvalidOperation("Property " + p->Name + " is read-only");
        p->Set(GetComponent(i), Value);
    }
    Modified();
}

int64_t TPropertyEditor::GetOrdValue(int Index) const
{
    TPropValue v = GetPropValue(Index);
    // Accepts bool as well as int64_t, so Boolean properties can share the ordinal path. Other
    // types read as 0.
    if (auto* i = std::get_if<int64_t>(&v))
        return *i;
    if (auto* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    return 0;
}

String TPropertyEditor::GetStrValue(int Index) const
{
    TPropValue v = GetPropValue(Index);
    auto* s = std::get_if<String>(&v);
    return s ? *s : String();
}

TObject* TPropertyEditor::GetObjValue(int Index) const
{
    TPropValue v = GetPropValue(Index);
    auto* o = std::get_if<TObject*>(&v);
    return o ? *o : nullptr;
}

// ---- Basic kinds ---------------------------------------------------------------------------

TPropertyAttributes TStringProperty::GetAttributes()
{
    return {paMultiSelect, paRevertable};
}

String TStringProperty::GetValue()
{
    return GetStrValue();
}

void TStringProperty::SetValue(const String& Value)
{
    SetPropValue(Value);
}

TPropertyAttributes TComponentNameProperty::GetAttributes()
{
    // The empty set drops the paMultiSelect that TStringProperty would give, as two components of
    // one owner cannot share a name.
    return {};
}

void TComponentNameProperty::SetValue(const String& Value)
{
    String name = Trim(Value);
    if (!IsValidIdent(name))
        throw EComponentError("'" + Value + "' is not a valid component name");
    // Stores the trimmed name; whether another component already has it is left to the property's
    // setter.
    SetPropValue(name);
}

TPropertyAttributes TIntegerProperty::GetAttributes()
{
    TPropertyAttributes a{paMultiSelect, paRevertable};
    if (GetPropInfo()->Idents)
        a << paValueList << paSortList;
    return a;
}

String TIntegerProperty::GetValue()
{
    int64_t v = GetOrdValue();
    String ident;
    // A value without an identifier is shown as a plain number.
    if (GetPropInfo()->Idents && GetPropInfo()->Idents->IntToIdent(v, ident))
        return ident;
    return IntToStr(v);
}

void TIntegerProperty::SetValue(const String& Value)
{
    String text = Trim(Value);
    int64_t v = 0;
    // Identifiers are tried before numbers, so text that the map knows is never parsed as an
    // integer.
    if (GetPropInfo()->Idents && GetPropInfo()->Idents->IdentToInt(text, v))
        return SetPropValue(v);
    if (!TryStrToInt64(text, v))
        throw EConvertError("'" + Value + "' is not a valid integer value");
    // Only tkInteger is held to 32 bits: 2147483648 is refused there, while a 64-bit property
    // takes it.
    if (GetPropInfo()->Kind == tkInteger && (v < INT32_MIN || v > INT32_MAX))
        throw EConvertError("'" + Value + "' is out of range for " + GetName());
    SetPropValue(v);
}

std::vector<String> TColorProperty::GetValues()
{
    std::vector<String> names;
    for (const auto& [value, name] : ColorIdents.Entries)
        names.push_back(name);
    return names;
}

TPropertyAttributes TFloatProperty::GetAttributes()
{
    return {paMultiSelect, paRevertable};
}

String TFloatProperty::GetValue()
{
    TPropValue v = GetPropValue();
    auto* d = std::get_if<double>(&v);
    return FloatToStr(d ? *d : 0.0);
}

void TFloatProperty::SetValue(const String& Value)
{
    String text = Trim(Value);
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so a nonzero *end means trailing text, as
    // in "1.5x". Empty text needs its own test because it parses as 0 with nothing left over.
    if (text.empty() || !end || *end)
        throw EConvertError("'" + Value + "' is not a valid floating point value");
    SetPropValue(d);
}

TPropertyAttributes TEnumProperty::GetAttributes()
{
    return {paMultiSelect, paValueList, paSortList, paRevertable};
}

String TEnumProperty::GetValue()
{
    int64_t v = GetOrdValue();
    const auto& names = GetPropInfo()->Names;
    // An ordinal outside the name table is shown as a number instead of indexing past the end:
    // with three names, 3 shows as "3".
    return v >= 0 && size_t(v) < names.size() ? names[size_t(v)] : IntToStr(v);
}

void TEnumProperty::SetValue(const String& Value)
{
    // The position in Names is the ordinal that gets stored, so the order of that table matters.
    int i = IndexOfName(GetPropInfo()->Names, Trim(Value));
    if (i < 0)
        InvalidValue(Value, GetName());
    SetPropValue(int64_t(i));
}

std::vector<String> TEnumProperty::GetValues()
{
    return GetPropInfo()->Names;
}

String TBoolProperty::GetValue()
{
    return GetOrdValue() ? "True" : "False";
}

void TBoolProperty::SetValue(const String& Value)
{
    String text = Trim(Value);
    // Passes a real bool, so the variant holds the bool type and not an ordinal as in
    // TEnumProperty.
    if (SameText(text, "True"))
        SetPropValue(true);
    else if (SameText(text, "False"))
        SetPropValue(false);
    else
        InvalidValue(Value, GetName());
}

std::vector<String> TBoolProperty::GetValues()
{
    return {"False", "True"};
}

// ---- Sets ----------------------------------------------------------------------------------

TPropertyAttributes TSetProperty::GetAttributes()
{
    return {paMultiSelect, paSubProperties, paReadOnly, paRevertable};
}

String TSetProperty::GetValue()
{
    uint64_t bits = uint64_t(GetOrdValue());
    const auto& names = GetPropInfo()->Names;
    String s = "[";
    // Bit i stands for Names[i]. The limit of 64 keeps the shift within the width of the mask.
    // With names a, b, c, the bits 5 (binary 101) give "[a,c]".
    for (size_t i = 0; i < names.size() && i < 64; ++i)
        if (bits & (uint64_t(1) << i)) {
            // The text starts as "[", so a length above 1 means an element has already been
            // written.
            if (s.size() > 1)
                s += ",";
            s += names[i];
        }
    return s + "]";
}

void TSetProperty::SetValue(const String& Value)
{
    String text = Trim(Value);
    // The length test comes first: it protects front and back on empty text and keeps size() - 2
    // below from wrapping.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        InvalidValue(Value, GetName());
    uint64_t bits = 0;
    String inner = text.substr(1, text.size() - 2);
    size_t start = 0;
    // The bound is inclusive so that "[]" still makes one pass, finds an empty item with no comma,
    // and stores 0. With names a and b, "[b, a]" sets bit 1, then bit 0, and stores 3.
    while (start <= inner.size()) {
        size_t comma = inner.find(',', start);
        String item = Trim(inner.substr(start, comma == String::npos ? String::npos : comma - start));
        if (!item.empty()) {
            int i = IndexOfName(GetPropInfo()->Names, item);
            if (i < 0 || i >= 64)
                InvalidValue(Value, GetName());
            bits |= uint64_t(1) << i;
        } else if (comma != String::npos) {
            // An empty item followed by a comma is an error, as in "[a,,b]".
            InvalidValue(Value, GetName());
        }
        if (comma == String::npos)
            break;
        start = comma + 1;
    }
    SetPropValue(int64_t(bits));
}

std::vector<std::unique_ptr<TPropertyEditor>> TSetProperty::GetProperties()
{
    std::vector<std::unique_ptr<TPropertyEditor>> list;
    // Each element editor receives the same objects and the same set property, and differs only in
    // its bit number. No element state is kept apart from the set itself.
    std::vector<TPersistent*> instances;
    for (int i = 0; i < PropCount(); ++i)
        instances.push_back(GetComponent(i));
    for (size_t e = 0; e < GetPropInfo()->Names.size() && e < 64; ++e)
        list.push_back(
            std::make_unique<TSetElementProperty>(GetDesigner(), instances, GetPropInfo(), int(e)));
    return list;
}

TSetElementProperty::TSetElementProperty(IDesigner* ADesigner, std::vector<TPersistent*> AInstances,
                                         const TPropInfo* AProp, int AElement)
    : TPropertyEditor(ADesigner, std::move(AInstances), AProp), FElement(AElement)
{
}

TPropertyAttributes TSetElementProperty::GetAttributes()
{
    return {paMultiSelect, paValueList, paSortList};
}

String TSetElementProperty::GetName()
{
    // Gives the element's name in place of the property's, so error messages name the element too.
    return GetPropInfo()->Names.at(size_t(FElement));
}

String TSetElementProperty::GetValue()
{
    return (uint64_t(GetOrdValue()) >> FElement) & 1 ? "True" : "False";
}

void TSetElementProperty::SetValue(const String& Value)
{
    bool on = SameText(Trim(Value), "True");
    if (!on && !SameText(Trim(Value), "False"))
        InvalidValue(Value, GetName());
    // Each object keeps its other elements.
    for (int i = 0; i < PropCount(); ++i) {
        uint64_t bits = uint64_t(GetOrdValue(i));
        // Works on this object's own bits; SetPropValue would give every object the same whole
        // set. From 5 (binary 101), turning element 1 on gives 7, and turning element 0 off gives
        // 4.
        bits = on ? bits | (uint64_t(1) << FElement) : bits & ~(uint64_t(1) << FElement);
        const TPropInfo* p = PropOf(i);
        if (!p->Set)
            throw EInvalidOperation("Property " + p->Name + " is read-only");
        p->Set(GetComponent(i), int64_t(bits));
    }
    Modified();
}

std::vector<String> TSetElementProperty::GetValues()
{
    return {"False", "True"};
}

bool TSetElementProperty::AllEqual()
{
    // Compares just this element's bit. Sets 5 and 4 differ as a whole, yet agree on element 2.
    bool first = (uint64_t(GetOrdValue(0)) >> FElement) & 1;
    for (int i = 1; i < PropCount(); ++i)
        if (bool((uint64_t(GetOrdValue(i)) >> FElement) & 1) != first)
            return false;
    return true;
}

// ---- Colours -------------------------------------------------------------------------------

TPropertyAttributes TColorProperty::GetAttributes()
{
    return {paMultiSelect, paDialog, paValueList, paRevertable};
}

void TColorProperty::Edit()
{
    auto& dialogs = DesignDialogs();
    // The dialog starts from the first object's colour; a confirmed choice goes to all the
    // objects, and a cancelled one writes nothing.
    TColor color = TColor(GetOrdValue());
    if (dialogs.EditColor && dialogs.EditColor(color))
        SetPropValue(int64_t(color));
}

// ---- Objects -------------------------------------------------------------------------------

TPropertyAttributes TClassProperty::GetAttributes()
{
    return {paMultiSelect, paSubProperties, paReadOnly};
}

String TClassProperty::GetValue()
{
    const TPropInfo* p = GetPropInfo();
    TObject* held = GetObjValue();
    // Prefers the actual class of the held object. The declared class serves when the property is
    // empty, and the text is blank when neither is known.
    if (held)
        return "(" + held->ClassName() + ")";
    return p->PropClass ? "(" + p->PropClass->Name + ")" : String();
}

std::vector<std::unique_ptr<TPropertyEditor>> TClassProperty::GetProperties()
{
    std::vector<TPersistent*> held;
    for (int i = 0; i < PropCount(); ++i) {
        auto* p = dynamic_cast<TPersistent*>(GetObjValue(i));
        // One object that holds nothing, or something other than a TPersistent, suppresses the
        // whole expansion, since the sub-editors need a held object for each selected one.
        if (!p)
            return {};
        held.push_back(p);
    }
    // The sub-editors work on the held objects directly, so their writes do not pass through this
    // property's setter.
    return GetPropertyEditors(GetDesigner(), held);
}

TPropertyAttributes TFontProperty::GetAttributes()
{
    TPropertyAttributes a = TClassProperty::GetAttributes();
    // The ellipsis button is offered only while a font dialog is installed.
    if (DesignDialogs().EditFont)
        a << paDialog;
    return a;
}

void TFontProperty::Edit()
{
    auto& dialogs = DesignDialogs();
    auto* font = dynamic_cast<TFont*>(GetObjValue());
    if (!font || !dialogs.EditFont)
        return;
    // The dialog edits a copy, so cancelling leaves the real font untouched.
    TFont edited;
    edited.Assign(font);
    if (!dialogs.EditFont(&edited))
        return;
    // Copies the contents into the font each object already holds; no font is replaced or shared.
    // SetPropValue is not involved, so Modified must be called here.
    for (int i = 0; i < PropCount(); ++i)
        if (auto* f = dynamic_cast<TFont*>(GetObjValue(i)))
            f->Assign(&edited);
    Modified();
}

TPropertyAttributes TStringListProperty::GetAttributes()
{
    // Leaves out the paSubProperties of TClassProperty: the list is edited as a whole in the
    // dialog.
    return {paMultiSelect, paDialog, paReadOnly};
}

void TStringListProperty::Edit()
{
    auto& dialogs = DesignDialogs();
    auto* lines = dynamic_cast<TStrings*>(GetObjValue());
    if (!lines || !dialogs.EditStrings)
        return;
    // A working copy, as for fonts: the lines reach the objects only after confirmation, each into
    // its own list.
    TStringList edited;
    edited.Assign(lines);
    if (!dialogs.EditStrings(&edited, GetName()))
        return;
    for (int i = 0; i < PropCount(); ++i)
        if (auto* l = dynamic_cast<TStrings*>(GetObjValue(i)))
            l->Assign(&edited);
    Modified();
}

// ---- Component references ------------------------------------------------------------------

TPropertyAttributes TComponentProperty::GetAttributes()
{
    return {paMultiSelect, paValueList, paSortList, paRevertable};
}

String TComponentProperty::GetValue()
{
    auto* c = dynamic_cast<TComponent*>(GetObjValue());
    return c ? c->GetName() : String();
}

void TComponentProperty::SetValue(const String& Value)
{
    String name = Trim(Value);
    // Empty text clears the reference. The cast makes the variant hold an object pointer, the type
    // that GetObjValue looks for.
    if (name.empty())
        return SetPropValue(static_cast<TObject*>(nullptr));
    TComponent* root = GetDesigner() ? GetDesigner()->GetRoot() : nullptr;
    // Root is compared separately because FindComponent searches the components it owns, not
    // itself.
    TComponent* target =
        root ? (SameText(root->GetName(), name) ? root : root->FindComponent(name)) : nullptr;
    const TClassInfo* want = GetPropInfo()->PropClass;
    if (!target || (want && !target->InheritsFrom(want)))
        InvalidValue(Value, GetName());
    // Where the metadata does not know the property's class, the setter refuses a component of
    // the wrong class by storing nothing: put the old values back and say so.
    std::vector<TObject*> old;
    // All old values are read before the first write, as the undo below needs them.
    for (int i = 0; i < PropCount(); ++i)
        old.push_back(GetObjValue(i));
    for (int i = 0; i < PropCount(); ++i) {
        const TPropInfo* p = PropOf(i);
        if (!p->Set)
            throw EInvalidOperation("Property " + p->Name + " is read-only");
        p->Set(GetComponent(i), static_cast<TObject*>(target));
        // Reading the value back is how a silent refusal is noticed.
        if (GetObjValue(i) != target) {
            // Includes object i, whose setter may have cleared its old reference. If the second of
            // three objects refuses, objects 0 and 1 are restored and object 2 was never touched.
            // The setters used here have all passed the null check above.
            for (int j = 0; j <= i; ++j)
                PropOf(j)->Set(GetComponent(j), old[size_t(j)]);
            InvalidValue(Value, GetName());
        }
    }
    Modified();
}

std::vector<String> TComponentProperty::GetValues()
{
    std::vector<String> names;
    TComponent* root = GetDesigner() ? GetDesigner()->GetRoot() : nullptr;
    if (!root)
        return names;
    const TClassInfo* want = GetPropInfo()->PropClass;
    for (int i = 0; i < root->GetComponentCount(); ++i) {
        TComponent* c = root->GetComponent(i);
        bool edited = false; // a component referring to itself is never what is meant
        // Checks against every selected object, so with two selected neither is offered as a
        // target for the other.
        for (int j = 0; j < PropCount() && !edited; ++j)
            edited = GetComponent(j) == c;
        // Unnamed components are skipped because a reference is shown and entered by name alone.
        if (!edited && !c->GetName().empty() && (!want || c->InheritsFrom(want)))
            names.push_back(c->GetName());
    }
    return names;
}

// ---- Events --------------------------------------------------------------------------------

TPropertyAttributes TMethodProperty::GetAttributes()
{
    return {paMultiSelect, paValueList, paSortList, paRevertable};
}

String TMethodProperty::GetValue()
{
    // Asks the designer and not the property's getter, so the value is empty when there is no
    // designer.
    return GetDesigner() ? GetDesigner()->GetMethodName(GetComponent(0), GetName()) : String();
}

void TMethodProperty::SetValue(const String& Value)
{
    String name = Trim(Value);
    // Empty text skips the identifier test because it clears the handler.
    if (!name.empty() && !IsValidIdent(name))
        throw EConvertError("'" + Value + "' is not a valid method name");
    if (!GetDesigner())
        return;
    for (int i = 0; i < PropCount(); ++i)
        GetDesigner()->SetMethodName(GetComponent(i), GetName(), name);
    Modified();
}

bool TMethodProperty::AllEqual()
{
    if (!GetDesigner())
        return true;
    // Compares the names held by the designer; the base version would compare the property values,
    // which do not carry them.
    String first = GetDesigner()->GetMethodName(GetComponent(0), GetName());
    for (int i = 1; i < PropCount(); ++i)
        if (GetDesigner()->GetMethodName(GetComponent(i), GetName()) != first)
            return false;
    return true;
}

void TMethodProperty::Edit()
{
    IDesigner* designer = GetDesigner();
    auto* component = dynamic_cast<TComponent*>(GetComponent(0));
    if (!designer || !component)
        return;
    // An existing handler name is kept. A proposed one goes through SetValue, so all selected
    // objects get the name derived from the first, and it is in place before the event is shown.
    if (GetValue().empty())
        SetValue(DefaultMethodName(component, GetName()));
    designer->ShowEvent(component, GetName());
}

TDesignDialogs& DesignDialogs()
{
    // One instance, created on first use and returned by reference, so a dialog assigned by a
    // caller stays in force for all editors. Until assigned, each function is empty and tests
    // false, and the Edit methods then do nothing.
    static TDesignDialogs dialogs;
    return dialogs;
}
