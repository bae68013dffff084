# The package About dialog and the module file name it shows.
list(APPEND ZQ_SOURCES ZQAboutDialog.cpp)
