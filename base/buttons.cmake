# Unit ZQButtons: the windowless image buttons.
list(APPEND ZQ_SOURCES ZQButtons.cpp)
