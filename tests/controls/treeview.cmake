list(APPEND ZQ_SOURCES
         treeview_classes.cpp treeview_state_test.cpp treeview_storage_test.cpp treeview_input_test.cpp)
