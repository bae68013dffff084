list(APPEND ZQ_SOURCES ZQPresenter.cpp SdlDesktop.cpp SdlInput.cpp SdlKeyMap.cpp)
