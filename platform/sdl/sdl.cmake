# The presenter: the desktop windows (one per top-level window, or one for the whole screen), their
# input and the key map.
list(APPEND ZQ_SOURCES ZQPresenter.cpp SdlDesktop.cpp SdlInput.cpp SdlKeyMap.cpp)
# The desktop's audio for the wave output.
list(APPEND ZQ_SOURCES SdlSound.cpp)
