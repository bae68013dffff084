# Unit ImgList: image lists.
list(APPEND ZQ_SOURCES ImageList.cpp)
