list(APPEND ZQ_SOURCES scrollbar_fixture.cpp scrollbar_info_test.cpp scrollbar_geometry_test.cpp
     scrollbar_control_test.cpp scrollbar_window_test.cpp)
