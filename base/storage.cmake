# The value storage of unit ZQCommon: values, keys, routines and keepers, the persistent-data
# component, and the memory and JSON settings-file storages.
list(APPEND ZQ_SOURCES
  ZQValueStorageValue.cpp ZQValueStorageKey.cpp ZQValueStorageBase.cpp
  ZQValueStorageRoutines.cpp ZQValueStorageStrings.cpp ZQValueStorageKeeper.cpp ZQValueStoragePersistentData.cpp
  ZQMemoryStorage.cpp ZQValueStorageJson.cpp ZQValueStorageAtomicFile.cpp ZQFileStorage.cpp
  ZQValueStorageSettings.cpp)
