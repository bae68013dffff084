list(APPEND ZQ_SOURCES ZQCtlUtils.cpp ZQFrameProperties.cpp ZQCtlBase.cpp ZQButtons.cpp)
list(APPEND ZQ_SOURCES ZQPositionObj.cpp ZQTextLayout.cpp)
