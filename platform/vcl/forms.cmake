# Unit Forms: the application, the screen, scrolling controls (their scroll bars and the scroll
# box), forms, the hint window, scaling and the window a control floats in.
list(APPEND ZQ_SOURCES Application.cpp FormsScreen.cpp ScrollingWinControl.cpp ControlScrollBar.cpp ScrollBox.cpp
     CustomForm.cpp Form.cpp HintWindow.cpp ControlScaling.cpp DockForm.cpp)
