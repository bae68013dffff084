list(APPEND ZQ_SOURCES button_fixture.cpp button_input_test.cpp button_paint_test.cpp)
