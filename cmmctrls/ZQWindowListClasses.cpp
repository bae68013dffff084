// The component class registry of the window list.
#include <algorithm>

#include "cmmctrls/ZQWindowList.h"
#include "platform/vcl/Component.h"

namespace {
// Built on first use, so registering works even from another unit's static initialization.
std::vector<TClass>& Registry()
{
    static std::vector<TClass> classes;
    return classes;
}
} // namespace

void ZQRegisterComponentClasses(const std::vector<TClass>& ComponentClasses)
{
    auto& reg = Registry();
    for (TClass c : ComponentClasses) {
        bool component = c && c->InheritsFrom(TComponent::StaticClass());
        for (TClass k = c; k; k = k->Parent) {
            // The walk goes on past a class already listed. A class, its parent and TComponent are
            // added in that order; a sibling registered later adds only itself.
            if (std::find(reg.begin(), reg.end(), k) == reg.end())
                reg.push_back(k);
            if (component && k == TComponent::StaticClass())
                break;
        }
    }
}

void ZQRegisterComponentClasses(std::initializer_list<TClass> ComponentClasses)
{
    ZQRegisterComponentClasses(std::vector<TClass>(ComponentClasses));
}

bool ZQFindComponentClass(const String& ClassName, TClass& ComponentClass)
{
    for (TClass c : Registry())
        if (SameText(c->Name, ClassName)) {
            ComponentClass = c;
            return true;
        }
    return false;
}

const std::vector<TClass>& ZQRegisteredComponentClasses()
{
    // A live reference: later registering or clearing changes the vector and can invalidate
    // iterators into it.
    return Registry();
}

void ZQClearComponentClasses()
{
    Registry().clear();
}
