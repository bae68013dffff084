list(APPEND ZQ_SOURCES splitter_test.cpp)
list(APPEND ZQ_SOURCES panel_test.cpp scrollbox_test.cpp)
