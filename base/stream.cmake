# Streams through IStream (adapter, size, checked transfers), the interfaced object base, and the
# focus-rectangle painter.
list(APPEND ZQ_SOURCES ZQInterfacedObject.cpp ZQStreamAdapter.cpp ZQStreamUtils.cpp ZQDrawing.cpp)
