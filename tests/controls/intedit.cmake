list(APPEND ZQ_SOURCES
  intedit_range_test.cpp intedit_keys_test.cpp intedit_spin_test.cpp intedit_hint_test.cpp intedit_formfile_test.cpp)
