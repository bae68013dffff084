list(APPEND ZQ_SOURCES ZQControlsUnit.cpp ZQFramedCustomEdit.cpp ZQEdit.cpp ZQCustomMemo.cpp ZQMemo.cpp)
