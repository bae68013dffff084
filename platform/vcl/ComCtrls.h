// Unit ComCtrls: the common controls' wrappers.
#pragma once

#include "platform/vcl/CustomListView.h"
#include "platform/vcl/CustomTreeView.h"
#include "platform/vcl/ListView.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/TabSheet.h"
#include "platform/vcl/TreeNode.h"
#include "platform/vcl/TreeNodes.h"
#include "platform/vcl/TreeView.h"
