# Unit Forms: the application, the screen, scrolling controls, forms, the hint window, scaling
# and the window a control floats in.
list(APPEND ZQ_SOURCES Application.cpp FormsScreen.cpp ScrollingWinControl.cpp CustomForm.cpp Form.cpp HintWindow.cpp
     ControlScaling.cpp DockForm.cpp)
