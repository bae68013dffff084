// A window's bounds in a value storage: four integer values named Name followed by "Left",
// "Top", "Width" and "Height" in the storage's current key.
#pragma once

#include "base/ZQValueStorage.h"
#include "platform/vcl/Forms.h"

void ZQStoreWindowRect(IZQValueStorage* Storage, const String& Name, const TRect& Bounds);
// The stored bounds, moved and cut so that the whole window lies on the screen's work area;
// false (R unchanged) when any of the four values is missing.
bool ZQReadWindowRect(IZQValueStorage* Storage, const String& Name, TRect& R);
// Gives Form the stored bounds (as ZQReadWindowRect answers them) and the position poDesigned,
// so that they stay when it shows. Without stored bounds the form keeps its size and takes
// DefaultPosition, which decides where it shows (poDefaultPosOnly: where the system places new
// windows). Nothing happens without a storage or a form.
void ZQLoadWindowRect(TCustomForm* Form, IZQValueStorage* Storage, const String& Name,
                      TPosition DefaultPosition);
// R moved and cut into Area: at most Area's size, at least MinWidth x MinHeight (unless Area is
// smaller still), and wholly inside it.
TRect ZQFitRectInto(const TRect& R, const TRect& Area, int MinWidth, int MinHeight);
