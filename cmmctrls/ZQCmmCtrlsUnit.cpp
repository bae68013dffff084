#include "cmmctrls/ZQCmmCtrlsUnit.h"

#include <algorithm>

#include "cmmctrls/ZQPageDockForm.h"
#include "cmmctrls/ZQTreeNode.h"
#include "cmmctrls/ZQWindowList.h"

namespace {
std::vector<TClass>& Registry()
{
    static std::vector<TClass> classes;
    return classes;
}
} // namespace

void ZQRegisterTreeNodeClasses(std::initializer_list<TClass> NodeClasses)
{
    auto& reg = Registry();
    for (TClass c : NodeClasses) {
        bool node = c && c->InheritsFrom(TZQTreeNode::StaticClass());
        for (TClass k = c; k; k = k->Parent) {
            if (std::find(reg.begin(), reg.end(), k) == reg.end())
                reg.push_back(k);
            if (node && k == TZQTreeNode::StaticClass())
                break;
        }
    }
}

bool ZQFindTreeNodeClass(const String& ClassName, TClass& NodeClass)
{
    // Only classes that make nodes count: a stored "TObject" must not become an object that is
    // no node.
    for (TClass c : Registry())
        if (SameText(c->Name, ClassName) && ZQIsTreeNodeClass(c)) {
            NodeClass = c;
            return true;
        }
    return false;
}

const std::vector<TClass>& ZQRegisteredTreeNodeClasses()
{
    return Registry();
}

void ZQCmmCtrlsInitialization()
{
    ZQRegisterTreeNodeClasses({TZQTreeNode::StaticClass()});
    ZQRegisterComponentClasses({TZQPageDockForm::StaticClass()});
}

void ZQCmmCtrlsFinalization()
{
    Registry().clear();
    // The window list object goes, not the windows in it.
    ZQFreeWindowListObject();
    ZQClearComponentClasses();
    gWindowMenuItem.Reset();
}
