list(APPEND ZQ_SOURCES component_test.cpp align_test.cpp freed_watch_test.cpp event_test.cpp
     flat_hash_table_test.cpp)
