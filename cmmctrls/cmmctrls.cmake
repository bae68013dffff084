list(APPEND ZQ_SOURCES ZQCmmCtrlsUnit.cpp ZQTreeNode.cpp ZQCustomTreeView.cpp ZQTreeViewWindowState.cpp
     ZQTreeViewStorage.cpp ZQTreeView.cpp)
list(APPEND ZQ_SOURCES ZQListView.cpp)
