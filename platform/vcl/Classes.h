// Unit Classes: persistent objects, components, strings, streams and form-file streaming.
#pragma once

#include "platform/vcl/Component.h"
#include "platform/vcl/Persistent.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TypInfo.h"
