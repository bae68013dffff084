/*
 * Turns a failed precondition into an exception naming unit and cause.
 */
#include "base/ZQAssertion.h"

void ZQAssertionFailure(const String& UnitName, const String& What)
{
    throw EAssertionFailed("Assertion failure (" + UnitName + ": " + What + ")");
}
