// IDesigner: what the form designer offers the editors that work on the form it designs.
#pragma once

#include <vector>

#include "platform/vcl/Classes.h"

class TPersistent;

constexpr TGUID IID_IDesigner = {
    0x5A510D01, 0x7C3E, 0x4B21, {0x9D, 0x47, 0x1F, 0x60, 0x3A, 0x88, 0xC2, 0x10}};

class IDesigner : public IInterface
{
public:
    static constexpr const TGUID& IID = IID_IDesigner;

    // The form has changed: the designer marks it unsaved and refreshes what shows it.
    virtual void Modified() = 0;
    // Creates a component of ComponentClass owned by the form being designed, named uniquely,
    // with Parent as its parent control when it is one; Width and Height -1 keep the designer's
    // default size for the class. Answers the new component.
    virtual TComponent* CreateComponent(TClass ComponentClass, TComponent* Parent, int Left, int Top,
                                        int Width, int Height) = 0;
    // The selected components (or other persistent objects), in the order they were selected.
    virtual std::vector<TPersistent*> GetSelections() = 0;
    virtual void SelectComponent(TPersistent* Instance) = 0;
    // The form being designed.
    virtual TComponent* GetRoot() = 0;
    // A component name not in use on the form: BaseName followed by the lowest free number.
    virtual String UniqueName(const String& BaseName) = 0;

    // Event handlers by name. At design time the methods do not exist, so the designer keeps the
    // names that the form file will carry.
    virtual String GetMethodName(TPersistent* Instance, const String& EventName) = 0;
    virtual void SetMethodName(TPersistent* Instance, const String& EventName, const String& MethodName) = 0;
    // Brings the inspector to the event EventName of Instance (selecting Instance).
    virtual void ShowEvent(TPersistent* Instance, const String& EventName) = 0;

protected:
    ~IDesigner() = default;
};

// Shared helpers for designers (the form designer and the test double use the same rules).

// BaseName followed by the lowest number from 1 that no component of Root and not Root itself
// carries; a BaseName starting with "T" and longer than one letter loses the "T" ("TButton" ->
// "Button1").
String ZQUniqueComponentName(TComponent* Root, const String& BaseName);
// Creates a component for IDesigner::CreateComponent: owner Root, a unique name, Parent as
// parent control when both are controls (Parent nullptr: Root), bounds Left, Top and Width,
// Height unless -1. Raises EComponentError when the class cannot be made.
TComponent* ZQCreateDesignComponent(TComponent* Root, TClass ComponentClass, TComponent* Parent, int Left,
                                    int Top, int Width, int Height);
