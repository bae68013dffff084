// The framework's plain event: "something happened to Sender".
#pragma once

#include "platform/vcl/Event.h"

class TObject;

using TNotifyEvent = TEvent<void(TObject* Sender)>;
