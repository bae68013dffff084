list(APPEND ZQ_SOURCES CommCtrlImageList.cpp TreeViewItems.cpp TreeViewPaint.cpp TreeViewInput.cpp TreeViewToolTip.cpp
     TreeView.cpp)
