list(APPEND ZQ_SOURCES comctrls_treeview_test.cpp)
