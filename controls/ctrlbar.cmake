list(APPEND ZQ_SOURCES ZQScreenDirection.cpp ZQCtrlBar.cpp ZQCtrlBarItems.cpp ZQChevron.cpp ZQDockSite.cpp)
