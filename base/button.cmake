# TZQButton and TZQGraphicButton: the published push button and image button of the base package.
list(APPEND ZQ_SOURCES ZQButton.cpp ZQGraphicButton.cpp)
