list(APPEND ZQ_SOURCES ZQCaptionWidth.cpp ZQCheckBox.cpp ZQRadioButton.cpp)
