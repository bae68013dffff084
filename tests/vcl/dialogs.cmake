# Unit Dialogs: the colour dialog and its HLS conversion.
list(APPEND ZQ_SOURCES dialogs_colordialog_test.cpp)
