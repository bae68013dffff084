# Unit Forms: the application, the screen, scrolling controls, forms and the hint window.
list(APPEND ZQ_SOURCES Application.cpp FormsScreen.cpp ScrollingWinControl.cpp CustomForm.cpp Form.cpp HintWindow.cpp)
