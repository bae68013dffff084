# The combo box: its drop-down button, its list window and the control.
list(APPEND ZQ_SOURCES ZQComboBoxDropDnBtn.cpp ZQCustomComboBox.cpp ZQComboBoxPopupWindow.cpp ZQComboBox.cpp)
