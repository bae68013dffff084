# The gallery's main window, its page list, its command line and the pages used as a user would.
list(APPEND ZQ_SOURCES gallery_main_window_test.cpp gallery_options_test.cpp gallery_dock_page_test.cpp)
list(APPEND ZQ_SOURCES gallery_buttons_page_test.cpp)
