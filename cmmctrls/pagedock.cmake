# The dock page control, the page dock form and the window list with its class registry.
list(APPEND ZQ_SOURCES ZQDockPageControl.cpp ZQPageDockForm.cpp ZQWindowList.cpp ZQWindowListClasses.cpp)
