list(APPEND ZQ_SOURCES ZQCtlUtils.cpp ZQFrameProperties.cpp ZQCtlBase.cpp ZQButtons.cpp
     ZQCompareByLeft.cpp ZQDropArrow.cpp)
