list(APPEND ZQ_SOURCES sdl_sound_test.cpp)
