# The BUTTON window class: push buttons, check boxes and radio buttons, their state and painting.
list(APPEND ZQ_SOURCES Button.cpp ButtonCheck.cpp ButtonPaint.cpp PushButtonPaint.cpp CheckBoxPaint.cpp RadioButtonPaint.cpp)
