/*
 * Defines the class records behind the two test node classes.
 */
#include "treeview_fixture.h"

ZQ_IMPLEMENT_TREE_NODE_CLASS(TTestFolderNode, TZQTreeNode)
ZQ_IMPLEMENT_TREE_NODE_CLASS(TTestUnregisteredNode, TZQTreeNode)
