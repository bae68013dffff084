list(APPEND ZQ_SOURCES colorstorage_test.cpp)
