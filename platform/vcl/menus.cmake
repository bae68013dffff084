# Unit Menus: menu items, main and popup menus, shortcut texts.
list(APPEND ZQ_SOURCES Menus.cpp MenuShortCut.cpp)
