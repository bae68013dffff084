// A designer for tests of editors: it designs Root, counts Modified calls, keeps a selection and
// the event handler names, and remembers which event was last shown.
#pragma once

#include <vector>

#include "platform/designintf/DesignIntf.h"

// Stands in for a form designer and records what an editor asks of it in public fields that a test
// can read or preset. Component creation and unique names go to the design helpers with Root,
// while event handler names are kept in the components themselves.
class TTestDesigner : public IDesigner
{
public:
    explicit TTestDesigner(TComponent* ARoot) : Root(ARoot) {}

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IID_IDesigner || IID == IID_IInterface) {
            *Obj = static_cast<IDesigner*>(this);
            return S_OK;
        }
        *Obj = nullptr;
        return E_NOINTERFACE;
    }
    // There is no reference counting: releasing an interface never deletes the designer, so
    // whoever creates it must keep it alive while editors use it.
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    void Modified() override { ++ModifiedCount; }
    TComponent* CreateComponent(TClass ComponentClass, TComponent* Parent, int Left, int Top, int Width,
                                int Height) override
    {
        TComponent* c = ZQCreateDesignComponent(Root, ComponentClass, Parent, Left, Top, Width, Height);
        Created.push_back(c);
        return c;
    }
    std::vector<TPersistent*> GetSelections() override { return Selection; }
    // Replaces the whole selection by this one instance and does not add to it.
    void SelectComponent(TPersistent* Instance) override { Selection = {Instance}; }
    TComponent* GetRoot() override { return Root; }
    String UniqueName(const String& BaseName) override { return ZQUniqueComponentName(Root, BaseName); }
    String GetMethodName(TPersistent* Instance, const String& EventName) override
    {
        auto* c = dynamic_cast<TComponent*>(Instance);
        // Only components carry event names; any other instance, or null, gives an empty name.
        return c ? c->EventNames().Get(EventName) : String();
    }
    void SetMethodName(TPersistent* Instance, const String& EventName, const String& MethodName) override
    {
        if (auto* c = dynamic_cast<TComponent*>(Instance))
            c->EventNames().Set(EventName, MethodName);
    }
    void ShowEvent(TPersistent* Instance, const String& EventName) override
    {
        // Showing an event also selects its instance, so earlier selections are lost.
        SelectComponent(Instance);
        ShownEvent = EventName;
    }

    TComponent* Root;
    int ModifiedCount = 0;
    std::vector<TPersistent*> Selection;
    // Holds the components in order of creation, as plain pointers that this class does not free.
    std::vector<TComponent*> Created;
    String ShownEvent;
};
