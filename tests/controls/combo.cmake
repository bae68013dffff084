# The scroll bar, the popup list, the combo box and the history edit.
list(APPEND ZQ_SOURCES
  scrollbar_test.cpp combobox_fixture.cpp popuplist_test.cpp combobox_test.cpp
  history_edit_test.cpp history_string_test.cpp)
