# Loading the package, its controls in form files, and handlers that free them.
list(APPEND ZQ_SOURCES package_test.cpp formfile_test.cpp handler_frees_test.cpp)
