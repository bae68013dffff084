list(APPEND ZQ_SOURCES checkbox_state_test.cpp checkbox_paint_test.cpp)
