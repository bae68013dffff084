// Unit ZQCommon of the base package: exceptions, range and text helpers, object and string lists,
// and the value storage through which controls keep their state.
#pragma once

#include "base/ZQAssertion.h"
#include "base/ZQCompareByName.h"
#include "base/ZQException.h"
#include "base/ZQFileStorage.h"
#include "base/ZQInvalidPoint.h"
#include "base/ZQLastError.h"
#include "base/ZQMemoryStorage.h"
#include "base/ZQMemoryStream.h"
#include "base/ZQObjectList.h"
#include "base/ZQPositionObj.h"
#include "base/ZQRangeUtils.h"
#include "base/ZQStringList.h"
#include "base/ZQTextUtils.h"
#include "base/ZQValueStorage.h"
#include "base/ZQValueStorageKeeper.h"
#include "base/ZQValueStoragePersistentData.h"
#include "base/ZQValueStorageSettings.h"
