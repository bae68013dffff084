# The integer edit with its spin buttons.
list(APPEND ZQ_SOURCES ZQSpinBtn.cpp ZQSpinBtnPanel.cpp ZQCustomIntEdit.cpp ZQIntegerEdit.cpp)
