# The control bar, its items and chevron popup, the dock site and its drag object.
list(APPEND ZQ_SOURCES ZQScreenDirection.cpp ZQCtrlBar.cpp ZQCtrlBarItems.cpp ZQChevron.cpp ZQDockSite.cpp)
