list(APPEND ZQ_SOURCES framed_edit_test.cpp memo_test.cpp formfile_test.cpp package_test.cpp
  published_defaults_test.cpp extreme_values_test.cpp)
