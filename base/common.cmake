# Unit ZQCommon without the value storage: exceptions and assertions, system errors, text, integer
# text and placeholder helpers, comparing by name and by position, object and string lists, the
# interfaced object, objects with a position, streams through IStream and the memory stream.
list(APPEND ZQ_SOURCES
  ZQException.cpp ZQAssertion.cpp ZQLastError.cpp
  ZQTextUtils.cpp ZQIntegerText.cpp ZQReplaceStrings.cpp ZQCompareByName.cpp ZQCompareByLeft.cpp
  ZQObjectList.cpp ZQStringList.cpp ZQInterfacedObject.cpp
  ZQStreamAdapter.cpp ZQStreamUtils.cpp
  ZQPositionObj.cpp)
