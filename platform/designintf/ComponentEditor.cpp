/*
 * Supplies the fallback behaviour for a double click in the designer. The base editor has no
 * verbs, so its Edit does nothing until a subclass overrides GetVerbCount and ExecuteVerb. The
 * default editor instead picks an event, names a handler if none is set, and shows it.
 */
#include "platform/designintf/ComponentEditor.h"

#include "platform/designintf/Designer.h"

void TComponentEditor::Edit()
{
    if (GetVerbCount() > 0)
        ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int) {}

String TComponentEditor::GetVerb(int)
{
    return String();
}

int TComponentEditor::GetVerbCount()
{
    return 0;
}

void TDefaultEditor::Edit()
{
    TComponent* component = GetComponent();
    IDesigner* designer = GetDesigner();
    String event = DefaultEventName(component->ClassType());
    if (event.empty() || !designer)
        return;
    // An event that already has a handler keeps it, and the form is then not marked as modified.
    if (designer->GetMethodName(component, event).empty()) {
        designer->SetMethodName(component, event, DefaultMethodName(component, event));
        designer->Modified();
    }
    designer->ShowEvent(component, event);
}

String DefaultEventName(TClass ComponentClass)
{
    if (!ComponentClass)
        return String();
    for (const char* preferred : {"OnClick", "OnChange"})
        if (const TPropInfo* p = ComponentClass->FindProp(preferred); p && p->Kind == tkMethod)
            return p->Name;
    for (const TPropInfo* p : ComponentClass->AllProps())
        if (p->Kind == tkMethod)
            return p->Name;
    return String();
}

String DefaultMethodName(TComponent* Component, const String& EventName)
{
    String suffix = EventName;
    // The size test keeps a bare "On" from becoming an empty suffix.
    if (suffix.size() > 2 && (suffix.compare(0, 2, "On") == 0 || suffix.compare(0, 2, "on") == 0))
        suffix.erase(0, 2);
    return Component->GetName() + suffix;
}
