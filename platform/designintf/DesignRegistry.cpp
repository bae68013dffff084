/*
 * Keeps what packages register in one process-wide registry and answers the designer's lookups
 * from it. Editor lookups scan their list for the nearest class, and later entries win ties.
 * GetPropertyEditors drives the property side: it asks FindPropertyEditorClass for each property
 * it keeps, which tries the registrations before the basic editor of the property's kind.
 * GetComponentEditor likewise falls back on the default editor. ClearDesignRegistrations empties
 * the registry, so page and icon pointers answered earlier must not be used after it.
 */
#include "platform/designintf/DesignRegistry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cxxabi.h>
#include <map>

#include "platform/designintf/ComponentEditor.h"
#include "platform/designintf/PropertyEditor.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Font.h"

namespace {

// Entries stay in registration order, which the search relies on when it settles ties.
struct TPropertyEditorEntry
{
    TPropertyType Type;
    TClass ComponentClass;
    String PropertyName;
    TPropertyEditorClass Editor;
};

struct TComponentEditorEntry
{
    TClass ComponentClass;
    TComponentEditorClass Editor;
};

struct TDesignRegistry
{
    std::vector<TPalettePage> Pages;
    std::map<String, TPaletteBitmap> Bitmaps; // by upper-case name
    std::vector<TPropertyEditorEntry> PropertyEditors;
    std::vector<TComponentEditorEntry> ComponentEditors;
};

TDesignRegistry& Registry()
{
    // Built on first use, so packages may register from static initialisers whatever order those
    // run in.
    static TDesignRegistry registry;
    return registry;
}

// How many steps up from Class its ancestor Ancestor is; -1 when it is not one.
int ClassDistance(TClass Class, TClass Ancestor)
{
    // Class itself is at distance 0 and its parent at 1. A null Class or Ancestor gives -1,
    // because null ends the walk before it is compared.
    int d = 0;
    for (TClass c = Class; c; c = c->Parent, ++d)
        if (c == Ancestor)
            return d;
    return -1;
}

} // namespace

// ---- Palette -------------------------------------------------------------------------------

void RegisterComponents(const String& Page, std::initializer_list<TClass> Classes)
{
    auto& pages = Registry().Pages;
    auto it = std::find_if(pages.begin(), pages.end(),
                           [&](const TPalettePage& p) { return SameText(p.Name, Page); });
    // A new page keeps the spelling of its first registration. insert answers an iterator to the
    // added page, which stays usable although the vector may have moved.
    if (it == pages.end())
        it = pages.insert(pages.end(), TPalettePage{Page, {}});
    // A null class ends the loop with an exception, but the classes before it stay registered.
    for (TClass c : Classes) {
        if (!c)
            throw EInvalidOperation("RegisterComponents: no class given for page " + Page);
        RegisterClass(c);
        if (std::find(it->Classes.begin(), it->Classes.end(), c) == it->Classes.end())
            it->Classes.push_back(c);
    }
}

const std::vector<TPalettePage>& GetPalettePages()
{
    return Registry().Pages;
}

// The pointer leads into the page vector, so adding another page can invalidate it.
const TPalettePage* FindPalettePage(const String& Page)
{
    for (const TPalettePage& p : Registry().Pages)
        if (SameText(p.Name, Page))
            return &p;
    return nullptr;
}

// ---- Palette icons -------------------------------------------------------------------------

void RegisterPaletteBitmap(const String& Name, TPaletteBitmap Bitmap)
{
    // Both sides are tested as positive first, so the casts to size_t cannot turn a negative size
    // into a huge one. A 24 by 24 icon needs exactly 576 pixels.
    if (Bitmap.Width <= 0 || Bitmap.Height <= 0 ||
        Bitmap.Pixels.size() != size_t(Bitmap.Width) * size_t(Bitmap.Height))
        throw EInvalidOperation("Palette bitmap " + Name + ": the pixels do not match its size");
    Registry().Bitmaps[UpperCase(Name)] = std::move(Bitmap);
}

uint32_t PaletteColor16(int Index)
{
    static const uint32_t colors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                        0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // The mask wraps any index into the table: 16 gives entry 0 and -1 gives entry 15.
    return colors[Index & 15];
}

void RegisterPaletteBitmap16(const String& Name, const std::vector<String>& Rows, int Size)
{
    if (Size <= 0 || Rows.size() != size_t(Size))
        throw EInvalidOperation(Format("Palette bitmap %s: %d rows expected", Name.c_str(), Size));
    TPaletteBitmap bitmap{Size, Size, {}};
    bitmap.Pixels.reserve(size_t(Size) * size_t(Size));
    for (const String& row : Rows) {
        if (row.size() != size_t(Size))
            throw EInvalidOperation(
                Format("Palette bitmap %s: rows of %d digits expected", Name.c_str(), Size));
        for (char ch : row) {
            // Both letter cases count: '7' gives 7, 'B' and 'b' give 11, and other characters give
            // -1, which is refused below.
            int v = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                             : -1;
            if (v < 0)
                throw EInvalidOperation("Palette bitmap " + Name + ": '" + String(1, ch) +
                                        "' is no colour index");
            bitmap.Pixels.push_back(PaletteColor16(v));
        }
    }
    // Only a fully parsed icon gets this far, so a bad row leaves an earlier icon of the same name
    // in place.
    RegisterPaletteBitmap(Name, std::move(bitmap));
}

// Map entries do not move, so the pointer survives registrations under other names. Registering
// the same name again changes the icon it points to.
const TPaletteBitmap* FindPaletteBitmap(const String& Name)
{
    auto& bitmaps = Registry().Bitmaps;
    auto it = bitmaps.find(UpperCase(Name));
    return it == bitmaps.end() ? nullptr : &it->second;
}

const TPaletteBitmap* PaletteBitmapOf(TClass ComponentClass)
{
    return ComponentClass ? FindPaletteBitmap(ComponentClass->Name) : nullptr;
}

// ---- Editor class names --------------------------------------------------------------------

String ZQEditorClassName(const char* TypeIdName)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(TypeIdName, nullptr, nullptr, &status);
    // When demangling fails, the raw type name is used. The text is copied here because the buffer
    // comes from malloc and is released on the next line, where a null pointer does no harm.
    String name = status == 0 && demangled ? demangled : TypeIdName;
    std::free(demangled);
    size_t colon = name.rfind(':'); // editors in anonymous namespaces keep their own name
    return colon == String::npos ? name : name.substr(colon + 1);
}

// ---- Property editors ----------------------------------------------------------------------

bool TPropertyType::Matches(const TPropInfo& Prop) const
{
    if (Prop.Kind != Kind)
        return false;
    // A property without a class of its own fails as soon as the registration asks for one.
    if (Class && (!Prop.PropClass || !Prop.PropClass->InheritsFrom(Class)))
        return false;
    // Identifier maps are compared by address, so an equal copy of a map would not match.
    return !Idents || Prop.Idents == Idents;
}

void RegisterPropertyEditor(const TPropertyType& PropertyType, TClass ComponentClass,
                            const String& PropertyName, TPropertyEditorClass EditorClass)
{
    if (!EditorClass)
        throw EInvalidOperation("RegisterPropertyEditor: no editor class given");
    Registry().PropertyEditors.push_back({PropertyType, ComponentClass, PropertyName, EditorClass});
}

// Finds the winner in one pass. Distance decides first: an unnamed entry for the component's own
// class (0) beats a named one for its parent (1). At equal distance an unnamed entry cannot
// displace a named one.
TPropertyEditorClass FindRegisteredPropertyEditor(TClass ComponentClass, const TPropInfo& Prop)
{
    const TPropertyEditorEntry* best = nullptr;
    int bestDistance = 0;
    for (const TPropertyEditorEntry& e : Registry().PropertyEditors) {
        if (!e.Type.Matches(Prop))
            continue;
        if (!e.PropertyName.empty() && !SameText(e.PropertyName, Prop.Name))
            continue;
        // INT_MAX places an entry for any class behind every real ancestor, while -1 marks an
        // unrelated class and drops the entry.
        int distance = e.ComponentClass ? ClassDistance(ComponentClass, e.ComponentClass) : INT_MAX;
        if (distance < 0)
            continue;
        // Later registrations win ties, hence <=.
        bool better = !best || distance < bestDistance ||
                      (distance == bestDistance && (!e.PropertyName.empty() || best->PropertyName.empty()));
        if (better) {
            best = &e;
            bestDistance = distance;
        }
    }
    return best ? best->Editor : nullptr;
}

TPropertyEditorClass FindPropertyEditorClass(TClass ComponentClass, const TPropInfo& Prop)
{
    if (TPropertyEditorClass registered = FindRegisteredPropertyEditor(ComponentClass, Prop))
        return registered;
    switch (Prop.Kind) {
    case tkString:
        // Only components get the name editor; a "Name" property of another object, such as a
        // font, is edited as a plain string.
        if (SameText(Prop.Name, "Name") && ComponentClass &&
            ComponentClass->InheritsFrom(TComponent::StaticClass()))
            return PropertyEditorClass<TComponentNameProperty>();
        return PropertyEditorClass<TStringProperty>();
    case tkInteger:
    case tkInt64:
        // The identifier map is all that tells a colour from an ordinary integer here.
        return Prop.Idents == &ColorIdents ? PropertyEditorClass<TColorProperty>()
                                           : PropertyEditorClass<TIntegerProperty>();
    case tkFloat: return PropertyEditorClass<TFloatProperty>();
    case tkBoolean: return PropertyEditorClass<TBoolProperty>();
    case tkEnumeration: return PropertyEditorClass<TEnumProperty>();
    case tkSet: return PropertyEditorClass<TSetProperty>();
    case tkMethod: return PropertyEditorClass<TMethodProperty>();
    case tkClass:
        if (Prop.PropClass && Prop.PropClass->InheritsFrom(TComponent::StaticClass()))
            return PropertyEditorClass<TComponentProperty>();
        if (Prop.PropClass && Prop.PropClass->InheritsFrom(TFont::StaticClass()))
            return PropertyEditorClass<TFontProperty>();
        if (Prop.PropClass && Prop.PropClass->InheritsFrom(TStrings::StaticClass()))
            return PropertyEditorClass<TStringListProperty>();
        // The general class editor must come after the tests above, since it would suit those
        // classes too.
        return PropertyEditorClass<TClassProperty>();
    }
    // Kinds without a case get the base editor, so the answer is never null and Create can be
    // called unchecked.
    return PropertyEditorClass<TPropertyEditor>();
}

std::vector<std::unique_ptr<TPropertyEditor>>
GetPropertyEditors(IDesigner* Designer, const std::vector<TPersistent*>& Instances, bool WithEvents)
{
    std::vector<std::unique_ptr<TPropertyEditor>> editors;
    // Only the first instance is tested for null; the others are dereferenced below and must
    // exist.
    if (Instances.empty() || !Instances[0])
        return editors;
    TClass first = Instances[0]->ClassType();
    for (const TPropInfo* prop : first->AllProps()) {
        // The comparison keeps events alone when WithEvents is set and everything else when it is
        // not. Properties without a getter are left out.
        if ((prop->Kind == tkMethod) != WithEvents || !prop->Get)
            continue;
        bool shared = true;
        for (size_t i = 1; i < Instances.size() && shared; ++i) {
            const TPropInfo* other = Instances[i]->ClassType()->FindProp(prop->Name);
            // The property classes must be identical; a descendant class does not count as shared.
            shared = other && other->Kind == prop->Kind && other->PropClass == prop->PropClass && other->Get;
        }
        if (!shared)
            continue;
        // The first instance's class alone chooses the editor, which then receives all the
        // instances.
        auto editor = FindPropertyEditorClass(first, *prop)->Create(Designer, Instances, prop);
        // Attributes can be asked only of an existing editor, so one that cannot handle several
        // instances is created and then dropped.
        if (Instances.size() > 1 && !editor->GetAttributes().Contains(paMultiSelect))
            continue;
        editors.push_back(std::move(editor));
    }
    return editors;
}

// ---- Component editors ---------------------------------------------------------------------

void RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass EditorClass)
{
    if (!ComponentClass || !EditorClass)
        throw EInvalidOperation("RegisterComponentEditor: a component class and an editor class are needed");
    Registry().ComponentEditors.push_back({ComponentClass, EditorClass});
}

TComponentEditorClass FindComponentEditorClass(TClass ComponentClass)
{
    TComponentEditorClass best = nullptr;
    int bestDistance = INT_MAX;
    for (const TComponentEditorEntry& e : Registry().ComponentEditors) {
        int distance = ClassDistance(ComponentClass, e.ComponentClass);
        // Starting from INT_MAX accepts the first related entry, and <= lets a later registration
        // at the same distance replace it.
        if (distance >= 0 && distance <= bestDistance) {
            best = e.Editor;
            bestDistance = distance;
        }
    }
    return best;
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* Component, IDesigner* Designer)
{
    // Component must not be null, since its class is read before any test.
    if (TComponentEditorClass editor = FindComponentEditorClass(Component->ClassType()))
        return editor->Create(Component, Designer);
    return std::make_unique<TDefaultEditor>(Component, Designer);
}

void ClearDesignRegistrations()
{
    // The editor class objects are statics of their template functions, so references to them stay
    // valid.
    Registry() = TDesignRegistry{};
}
