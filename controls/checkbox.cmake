# The check box and the radio button, which share how wide their caption makes them.
list(APPEND ZQ_SOURCES ZQCaptionWidth.cpp ZQCheckBox.cpp ZQRadioButton.cpp)
