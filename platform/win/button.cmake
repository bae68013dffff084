list(APPEND ZQ_SOURCES Button.cpp ButtonCheck.cpp ButtonPaint.cpp PushButtonPaint.cpp CheckBoxPaint.cpp CheckButtonLayout.cpp RadioButtonPaint.cpp)
