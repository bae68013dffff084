# What the drop-down lists need of the base package: comparing by name, a value stash in memory,
# system errors, assertions, and the free-notification guard.
list(APPEND ZQ_SOURCES
  ZQCompareByName.cpp ZQLastError.cpp ZQAssertion.cpp ZQFreeNotifyGuard.cpp)
