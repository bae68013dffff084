# The colour controls: grid, popups and pickers, preview, and the colour storage edit dialog.
list(APPEND ZQ_SOURCES colorgrid_test.cpp popup_test.cpp picker_test.cpp preview_test.cpp editdlg_test.cpp)
