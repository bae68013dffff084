list(APPEND ZQ_SOURCES richtext_reader_test.cpp)
