# Unit Classes: persistent objects and components, string lists, streams and the stream interface,
# collections, and reading and writing form files.
list(APPEND ZQ_SOURCES
  Persistent.cpp Component.cpp Collection.cpp
  Strings.cpp StringList.cpp
  Stream.cpp FileStream.cpp MemoryStream.cpp StringStream.cpp StreamIntf.cpp
  Filer.cpp Parser.cpp Reader.cpp Writer.cpp Streaming.cpp)
