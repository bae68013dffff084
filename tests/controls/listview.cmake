list(APPEND ZQ_SOURCES listview_input_test.cpp listview_items_test.cpp listview_virtual_test.cpp)
