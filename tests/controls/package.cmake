# Loading the package, its controls in form files, the defaults every package class publishes,
# values at the ends of the integer range, and handlers that free them.
list(APPEND ZQ_SOURCES package_test.cpp formfile_test.cpp published_defaults_test.cpp extreme_values_test.cpp
  handler_frees_test.cpp)
list(APPEND ZQ_SOURCES base_buttons_test.cpp)
