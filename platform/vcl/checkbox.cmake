list(APPEND ZQ_SOURCES CustomCheckBox.cpp CheckBox.cpp RadioButton.cpp)
