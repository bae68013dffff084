list(APPEND ZQ_SOURCES history_edit_test.cpp history_string_test.cpp)
