# The non-visual part of the base package: helpers, lists and the value storage.
list(APPEND ZQ_SOURCES
  ZQException.cpp ZQTextUtils.cpp ZQObjectList.cpp ZQStringList.cpp
  ZQValueStorageValue.cpp ZQValueStorageKey.cpp ZQValueStorageBase.cpp
  ZQValueStorageRoutines.cpp ZQValueStorageStrings.cpp ZQValueStorageKeeper.cpp ZQValueStoragePersistentData.cpp
  ZQMemoryStorage.cpp ZQValueStorageJson.cpp ZQValueStorageAtomicFile.cpp ZQFileStorage.cpp
  ZQValueStorageSettings.cpp)
