list(APPEND ZQ_SOURCES ButtonControl.cpp Button.cpp CustomLabel.cpp Label.cpp)
