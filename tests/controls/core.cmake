list(APPEND ZQ_SOURCES framed_edit_test.cpp memo_test.cpp formfile_test.cpp package_test.cpp handler_frees_test.cpp)
