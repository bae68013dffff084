list(APPEND ZQ_SOURCES richedit_messages_test.cpp)
