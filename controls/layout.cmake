list(APPEND ZQ_SOURCES ZQSplitter.cpp)
list(APPEND ZQ_SOURCES ZQPanel.cpp)
list(APPEND ZQ_SOURCES ZQScrollBox.cpp)
