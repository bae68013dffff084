# Units System, SysUtils and TypInfo: the root object, exceptions and string routines, the user's
# number format, and run-time type information for published properties.
list(APPEND ZQ_SOURCES Object.cpp SysUtils.cpp Locale.cpp TypInfo.cpp)
