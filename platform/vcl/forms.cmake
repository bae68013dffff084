list(APPEND ZQ_SOURCES Application.cpp FormsScreen.cpp ScrollingWinControl.cpp CustomForm.cpp Form.cpp HintWindow.cpp
     ControlScaling.cpp)
