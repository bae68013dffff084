list(APPEND ZQ_SOURCES registry_test.cpp editors_test.cpp)
