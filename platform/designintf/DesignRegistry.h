// What packages register with the form designer: palette pages with their component classes,
// property editors by property type, component class and property name, component editors by
// component class, and palette icons by name.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/vcl/Classes.h"

class IDesigner;
class TComponentEditor;
class TPropertyEditor;

// ---- Palette -------------------------------------------------------------------------------

struct TPalettePage
{
    String Name;
    std::vector<TClass> Classes; // in palette order
};

// Adds Classes to the palette page Page (created at the end when new), each class once, and
// registers them for streaming as RegisterClasses does.
void RegisterComponents(const String& Page, std::initializer_list<TClass> Classes);
// The pages in the order they were first named.
const std::vector<TPalettePage>& GetPalettePages();
const TPalettePage* FindPalettePage(const String& Page); // names compare without letter case

// ---- Palette icons -------------------------------------------------------------------------

// A palette icon: Width x Height pixels, row by row, as RGB colour values (0x00BBGGRR).
struct TPaletteBitmap
{
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};
constexpr int PaletteBitmapSize = 24;

// Registers an icon under Name (by convention the class name in capitals, "TZQEDIT"); a later
// registration under the same name replaces the earlier one. EInvalidOperation when the pixel
// count does not match the size.
void RegisterPaletteBitmap(const String& Name, TPaletteBitmap Bitmap);
// A 16-colour icon written as rows of hexadecimal digits, one digit per pixel indexing the
// standard 16-colour palette (0 black, 7 silver, 8 grey, 9 red, A lime, B yellow, C blue,
// D fuchsia, E aqua, F white; 1-6 their dark forms). Every row must have Size digits and there
// must be Size rows; EInvalidOperation otherwise.
void RegisterPaletteBitmap16(const String& Name, const std::vector<String>& Rows,
                             int Size = PaletteBitmapSize);
const TPaletteBitmap* FindPaletteBitmap(const String& Name); // nullptr when none
// The icon registered under the class name in capitals, nullptr when none (the designer then
// draws its default icon).
const TPaletteBitmap* PaletteBitmapOf(TClass ComponentClass);
uint32_t PaletteColor16(int Index); // the RGB value of an index of the 16-colour palette

// ---- Editor classes ------------------------------------------------------------------------

// An editor class reference: the factory of one editor class, with the class's name for lists
// and messages. ComponentEditorClass<T>() and PropertyEditorClass<T>() answer one object per
// class, so two references to the same class compare equal.
struct TComponentEditorClassInfo
{
    String Name;
    std::function<std::unique_ptr<TComponentEditor>(TComponent* Component, IDesigner* Designer)> Create;
};
using TComponentEditorClass = const TComponentEditorClassInfo*;

struct TPropertyEditorClassInfo
{
    String Name;
    std::function<std::unique_ptr<TPropertyEditor>(IDesigner* Designer, std::vector<TPersistent*> Instances,
                                                   const TPropInfo* Prop)>
        Create;
};
using TPropertyEditorClass = const TPropertyEditorClassInfo*;

String ZQEditorClassName(const char* TypeIdName); // "TZQColorEditor" from a mangled type name

template <typename E> TComponentEditorClass ComponentEditorClass()
{
    static const TComponentEditorClassInfo Info{
        ZQEditorClassName(typeid(E).name()),
        [](TComponent* Component, IDesigner* Designer) -> std::unique_ptr<TComponentEditor> {
            return std::make_unique<E>(Component, Designer);
        }};
    return &Info;
}
template <typename E> TPropertyEditorClass PropertyEditorClass()
{
    static const TPropertyEditorClassInfo Info{ZQEditorClassName(typeid(E).name()),
                                               [](IDesigner* Designer, std::vector<TPersistent*> Instances,
                                                  const TPropInfo* Prop) -> std::unique_ptr<TPropertyEditor> {
                                                   return std::make_unique<E>(Designer, std::move(Instances),
                                                                              Prop);
                                               }};
    return &Info;
}

// ---- Property editors ----------------------------------------------------------------------

// The type a property editor is registered for. Kind must match; for tkClass, the property's
// class must be Class or descend from it; with Idents, the property must use that identifier map
// (colours are integers with ColorIdents). A string type is {tkString}.
struct TPropertyType
{
    TTypeKind Kind = tkInteger;
    TClass Class = nullptr;
    const TIdentMap* Idents = nullptr;

    bool Matches(const TPropInfo& Prop) const;
};
inline TPropertyType PropertyTypeOf(TTypeKind Kind)
{
    return TPropertyType{Kind, nullptr, nullptr};
}
inline TPropertyType PropertyTypeOf(TClass Class)
{
    return TPropertyType{tkClass, Class, nullptr};
}

// Registers EditorClass for properties of PropertyType in ComponentClass and its descendants
// (nullptr: any class) named PropertyName ("" : any name). Among the registrations that match,
// the one whose ComponentClass is the nearest ancestor of the component's class wins (any class
// counts as the farthest), then one with a property name over one without, then the later one.
void RegisterPropertyEditor(const TPropertyType& PropertyType, TClass ComponentClass,
                            const String& PropertyName, TPropertyEditorClass EditorClass);
// The registered editor for Prop of a component of ComponentClass, nullptr when none is.
TPropertyEditorClass FindRegisteredPropertyEditor(TClass ComponentClass, const TPropInfo& Prop);
// The editor class the inspector uses: the registered one, else the basic editor of the
// property's kind (string, integer, colour, enumeration, set, Boolean, font, string list,
// component reference, class, event).
TPropertyEditorClass FindPropertyEditorClass(TClass ComponentClass, const TPropInfo& Prop);

// The editors of the published properties that all Instances have (same name, kind and class),
// in the order of the first instance's class. With more than one instance, only editors whose
// attributes include paMultiSelect are kept. Events are left out unless WithEvents, and then
// only events are answered.
std::vector<std::unique_ptr<TPropertyEditor>>
GetPropertyEditors(IDesigner* Designer, const std::vector<TPersistent*>& Instances, bool WithEvents = false);

// ---- Component editors ---------------------------------------------------------------------

// The editor of the nearest registered ancestor class wins; of two registrations for the same
// class, the later one.
void RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass EditorClass);
TComponentEditorClass FindComponentEditorClass(TClass ComponentClass); // nullptr when none
// An editor for Component: the registered one, else TDefaultEditor.
std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* Component, IDesigner* Designer);

// Forgets every palette page, icon and editor registration (a designer that unloads its
// packages; tests). Classes registered for streaming stay registered.
void ClearDesignRegistrations();
