list(APPEND ZQ_SOURCES
  common_helpers_test.cpp object_list_test.cpp string_list_test.cpp
  value_storage_test.cpp file_storage_test.cpp)
list(APPEND ZQ_SOURCES wave_file_test.cpp winmmplayer_test.cpp about_dialog_test.cpp)
