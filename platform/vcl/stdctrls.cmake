# Unit StdCtrls: edits and memos, buttons, labels, check boxes and radio buttons.
list(APPEND ZQ_SOURCES
  CustomEdit.cpp MemoStrings.cpp CustomMemo.cpp
  ButtonControl.cpp Button.cpp CustomLabel.cpp Label.cpp
  CustomCheckBox.cpp CheckBox.cpp RadioButton.cpp)
