list(APPEND ZQ_SOURCES Object.cpp TypInfo.cpp SysUtils.cpp Persistent.cpp Component.cpp)
