# The presenter: the SDL desktop window, its input and the key map.
list(APPEND ZQ_SOURCES ZQPresenter.cpp SdlInput.cpp SdlKeyMap.cpp)
