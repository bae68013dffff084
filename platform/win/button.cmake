list(APPEND ZQ_SOURCES Button.cpp ButtonPaint.cpp PushButtonPaint.cpp)
