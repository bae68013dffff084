# TZQWinMMPlayer and the wave file reader it plays from.
list(APPEND ZQ_SOURCES ZQWaveFile.cpp ZQWinMMPlayer.cpp)
