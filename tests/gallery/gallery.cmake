# The gallery's main window, its page list and its command line.
list(APPEND ZQ_SOURCES gallery_main_window_test.cpp gallery_options_test.cpp)
