# The scroll bar control, the popup list window, the combo box and the history edit.
list(APPEND ZQ_SOURCES
  ZQScrollBar.cpp ZQPopupListWindow.cpp ZQPopupListSizeGrip.cpp
  ZQComboBoxDropDnBtn.cpp ZQCustomComboBox.cpp ZQComboBoxPopupWindow.cpp ZQComboBox.cpp
  ZQHistoryPopupWindow.cpp ZQHistoryEdit.cpp ZQStringHistory.cpp)
