list(APPEND ZQ_SOURCES ZQScreenDirection.cpp ZQSplitter.cpp)
list(APPEND ZQ_SOURCES ZQPanel.cpp)
list(APPEND ZQ_SOURCES ZQScrollBox.cpp)
