list(APPEND ZQ_SOURCES richtext_reader_test.cpp richtext_roundtrip_test.cpp plaintext_test.cpp)
