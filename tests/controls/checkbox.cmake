list(APPEND ZQ_SOURCES checkbox_test.cpp checkbox_radio_test.cpp checkbox_formfile_test.cpp)
