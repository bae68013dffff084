# The popup list and the combo box on it.
list(APPEND ZQ_SOURCES combobox_fixture.cpp popuplist_test.cpp combobox_test.cpp)
