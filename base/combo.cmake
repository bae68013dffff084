# What the drop-down lists need of the base package: comparing by name, a value stash in memory,
# system errors and assertions.
list(APPEND ZQ_SOURCES
  ZQCompareByName.cpp ZQMemoryStream.cpp ZQLastError.cpp ZQAssertion.cpp)
