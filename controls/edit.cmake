# The framed edit.
list(APPEND ZQ_SOURCES ZQFramedCustomEdit.cpp ZQEdit.cpp)
