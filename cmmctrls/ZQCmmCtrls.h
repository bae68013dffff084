// Unit ZQCmmCtrls: the package's common-control wrappers.
#pragma once

#include "cmmctrls/ZQCmmCtrlsUnit.h"
#include "cmmctrls/ZQCustomRichedit.h"
#include "cmmctrls/ZQCustomTreeView.h"
#include "cmmctrls/ZQDockPageControl.h"
#include "cmmctrls/ZQListView.h"
#include "cmmctrls/ZQPageDockForm.h"
#include "cmmctrls/ZQRichedit.h"
#include "cmmctrls/ZQTreeNode.h"
#include "cmmctrls/ZQTreeView.h"
#include "cmmctrls/ZQWindowList.h"
