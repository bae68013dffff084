list(APPEND ZQ_SOURCES stdctrls_button_test.cpp stdctrls_label_test.cpp)
