# Routines of the integer edit: integer text, placeholder replacement (the hint answer is header-only).
list(APPEND ZQ_SOURCES ZQIntegerText.cpp ZQReplaceStrings.cpp)
