list(APPEND ZQ_SOURCES treeview_classes.cpp treeview_state_test.cpp)
