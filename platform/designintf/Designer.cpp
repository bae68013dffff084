/*
 * Picks a free component name and builds a new component for a form designer. Creation runs in a
 * fixed order: the class is checked, the instance is made with Root as owner, it is marked as
 * designing and named, and a visual control then gets its bounds and parent. A failure at any
 * point raises an exception and leaves no half-made component behind.
 */
#include "platform/designintf/Designer.h"

#include "platform/vcl/Control.h"
#include "platform/vcl/WinControl.h"

String ZQUniqueComponentName(TComponent* Root, const String& BaseName)
{
    // A lone "T" keeps its letter and gives "T1"; a base that is no valid identifier once stripped
    // falls back to "Component".
    String base =
        BaseName.size() > 1 && (BaseName[0] == 'T' || BaseName[0] == 't') ? BaseName.substr(1) : BaseName;
    if (base.empty() || !IsValidIdent(base))
        base = "Component";
    for (int n = 1;; ++n) {
        String name = base + IntToStr(n);
        bool taken = Root && (SameText(Root->GetName(), name) || Root->FindComponent(name));
        if (!taken)
            return name;
    }
}

TComponent* ZQCreateDesignComponent(TComponent* Root, TClass ComponentClass, TComponent* Parent, int Left,
                                    int Top, int Width, int Height)
{
    if (!ComponentClass || !ComponentClass->Create ||
        !ComponentClass->InheritsFrom(TComponent::StaticClass()))
        throw EComponentError("Cannot create a component of class " +
                              String(ComponentClass ? ComponentClass->Name : "(none)"));
    TObject* made = ComponentClass->Create(Root);
    auto* component = dynamic_cast<TComponent*>(made);
    if (!component) {
        delete made;
        throw EComponentError("Cannot create a component of class " + ComponentClass->Name);
    }
    // From here the component exists, so an exception from a setter must destroy it before going
    // on to the caller.
    try {
        component->SetDesigning(true);
        component->SetName(ZQUniqueComponentName(Root, ComponentClass->Name));
        if (auto* control = dynamic_cast<TControl*>(component)) {
            // Root stands in only for a null Parent. A Parent that is no TWinControl casts to
            // null, and the control is then left without a parent.
            auto* parent = dynamic_cast<TWinControl*>(Parent ? Parent : Root);
            control->SetBounds(Left, Top, Width < 0 ? control->GetWidth() : Width,
                               Height < 0 ? control->GetHeight() : Height);
            if (parent)
                control->SetParent(parent);
        }
    } catch (...) {
        delete component;
        throw;
    }
    return component;
}
