# Menus: menu handles, the menu bar in the non-client area, popup menu windows and tracking.
list(APPEND ZQ_SOURCES MenuData.cpp MenuPaint.cpp MenuTrack.cpp)
