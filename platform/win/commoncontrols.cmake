# What the common controls' window classes share.
list(APPEND ZQ_SOURCES CommonControlText.cpp)
