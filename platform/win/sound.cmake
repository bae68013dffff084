# Wave output devices and the recorder that plays them without a presenter.
list(APPEND ZQ_SOURCES WaveOut.cpp SoundRecorder.cpp)
