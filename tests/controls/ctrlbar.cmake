list(APPEND ZQ_SOURCES ctrlbar_test.cpp ctrlbar_chevron_test.cpp docksite_test.cpp)
