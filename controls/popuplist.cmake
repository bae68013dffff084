# The popup list window with its draw cache and size grip, under combo boxes and history edits.
list(APPEND ZQ_SOURCES ZQPopupListWindow.cpp ZQPopupListSizeGrip.cpp)
