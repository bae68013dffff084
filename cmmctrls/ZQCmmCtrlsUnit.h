// Unit ZQCmmCtrls: start-up, shut-down and the tree-node class registry, through which the class
// names that tree views store become classes again.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/vcl/ComCtrls.h"

using TZQTreeNodeDecideFunc = std::function<bool(TTreeNode* Node, const TObject* Parameter)>;
using TZQTreeNodeOperationproc = std::function<void(TTreeNode* Node, const TObject* Parameter)>;

// Adds each class and then its ancestors up to TZQTreeNode (for other classes: up to the root),
// each class once, in order.
void ZQRegisterTreeNodeClasses(std::initializer_list<TClass> NodeClasses);
// The first registered class of that name (without letter case) that is a tree node class:
// true and NodeClass set, or false and NodeClass left alone.
bool ZQFindTreeNodeClass(const String& ClassName, TClass& NodeClass);
// The registry in order, for inspection.
const std::vector<TClass>& ZQRegisteredTreeNodeClasses();

void ZQCmmCtrlsInitialization();
void ZQCmmCtrlsFinalization();
