// EZQException: the base package's own error, raised where a package routine refuses bad data or
// a failed operation. Beyond the message it can say which object and routine raised it and how
// serious the failure is, so that a handler can decide whether to go on (a loader that skips one
// broken entry) or give up.
#pragma once

#include "platform/vcl/SysUtils.h"

// Severity levels, from "the caller may ignore it" to "the data in hand cannot be used".
enum TZQSeverity { svInformation = 0, svWarning = 1, svError = 2, svFatal = 3 };

class EZQException : public Exception
{
public:
    explicit EZQException(String Msg);
    EZQException(String Msg, TObject* Sender, String RoutineName, int32_t Severity = svError);

    // The object the failure belongs to; may be nullptr. Not owned: handlers must not keep it
    // past the point where its owner may free it.
    TObject* GetSender() const { return FSender; }
    const String& GetRoutineName() const { return FRoutineName; }
    int32_t GetSeverity() const { return FSeverity; }

private:
    TObject* FSender = nullptr;
    String FRoutineName;
    int32_t FSeverity = svError;
};
