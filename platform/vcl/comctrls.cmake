list(APPEND ZQ_SOURCES TreeNode.cpp TreeNodes.cpp TreeNodeFormats.cpp CustomTreeView.cpp TreeView.cpp)
