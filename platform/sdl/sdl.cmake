list(APPEND ZQ_SOURCES ZQPresenter.cpp SdlInput.cpp SdlKeyMap.cpp)
