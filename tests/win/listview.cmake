list(APPEND ZQ_SOURCES listview_test.cpp)
