# Unit ComCtrls: the page control and its tab sheets.
list(APPEND ZQ_SOURCES PageControl.cpp TabSheet.cpp)
