list(APPEND ZQ_SOURCES ListColumns.cpp ListItems.cpp ListItemFormats.cpp CustomListView.cpp ListView.cpp)
