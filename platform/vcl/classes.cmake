list(APPEND ZQ_SOURCES
  Strings.cpp StringList.cpp
  Stream.cpp FileStream.cpp MemoryStream.cpp StringStream.cpp
  Filer.cpp Parser.cpp Reader.cpp Writer.cpp Streaming.cpp Collection.cpp)
