# Unit ZQCtrlsReg: palette registration, the package's component and property editors, and the
# palette icons.
list(APPEND ZQ_SOURCES ZQCtrlsReg.cpp ZQCtrlsRegBitmaps.cpp)
