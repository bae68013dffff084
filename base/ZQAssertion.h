// Assertion failures of the package: a routine that finds itself called without what it needs
// says so with the platform's assertion exception, naming the unit it belongs to.
#pragma once

#include "platform/vcl/SysUtils.h"

ZQ_DECLARE_EXCEPTION(EAssertionFailed, Exception)

// Raises EAssertionFailed "Assertion failure (<UnitName>: <What>)".
[[noreturn]] void ZQAssertionFailure(const String& UnitName, const String& What);
