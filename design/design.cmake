list(APPEND ZQ_SOURCES ZQPackage.cpp)
