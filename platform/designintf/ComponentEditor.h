// Component editors: what the designer does when a component is double-clicked (Edit) and the
// extra commands (verbs) its context menu offers.
#pragma once

#include "platform/vcl/Classes.h"

class IDesigner;

class TComponentEditor : public TObject
{
public:
    TComponentEditor(TComponent* AComponent, IDesigner* ADesigner)
        : FComponent(AComponent), FDesigner(ADesigner)
    {
    }

    // The double-click action. By default the first verb, when there is one.
    virtual void Edit();
    virtual void ExecuteVerb(int Index);
    virtual String GetVerb(int Index);
    virtual int GetVerbCount();

    TComponent* GetComponent() const { return FComponent; }
    IDesigner* GetDesigner() const { return FDesigner; }

private:
    TComponent* FComponent;
    IDesigner* FDesigner;
};

// The editor every component gets when no other is registered: a double click opens the
// component's default event with a handler name ("Button1Click"). It has no verbs.
class TDefaultEditor : public TComponentEditor
{
public:
    using TComponentEditor::TComponentEditor;

    void Edit() override;
};

// The event a double click opens: OnClick, else OnChange, else the first published event
// (properties in declaration order, ancestors first); "" when the class has no events.
String DefaultEventName(TClass ComponentClass);
// The handler name a designer proposes for an event: the component name followed by the event
// name without its "On" ("Button1" + "OnClick" -> "Button1Click").
String DefaultMethodName(TComponent* Component, const String& EventName);
