# The base package's window-menu entries, stored window bounds, objects kept in sub-keys and
# the question whether to go on after an error.
list(APPEND ZQ_SOURCES ZQWindowMenu.cpp ZQWindowRect.cpp ZQKeyData.cpp ZQErrorAction.cpp)
