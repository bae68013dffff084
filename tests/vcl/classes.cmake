list(APPEND ZQ_SOURCES FormTestClasses.cpp formfile_test.cpp strings_test.cpp streams_test.cpp collection_test.cpp)
