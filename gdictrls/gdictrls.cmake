#Unit ZQGdiCtrls : the unit, the colour storage.
list(APPEND ZQ_SOURCES ZQGdiCtrlsUnit.cpp ZQColorStorage.cpp)
