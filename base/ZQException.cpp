/*
 * Builds the package's exception; the short constructor leaves sender, routine and severity at
 * their defaults.
 */
#include "base/ZQException.h"

EZQException::EZQException(String Msg) : Exception(std::move(Msg)) {}

EZQException::EZQException(String Msg, TObject* Sender, String RoutineName, int32_t Severity)
    : Exception(std::move(Msg)), FSender(Sender), FRoutineName(std::move(RoutineName)), FSeverity(Severity)
{
}
