# Loading the package, and its controls in form files.
list(APPEND ZQ_SOURCES package_test.cpp formfile_test.cpp)
