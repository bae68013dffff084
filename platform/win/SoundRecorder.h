// The sound driver of a window system without a presenter: its devices play in the time the clock
// gives and record what they played (ZQSoundRecordings).
#pragma once

#include "platform/win/MMSystem.h"

IZQSoundDriver& ZQSoundRecorder();
void ZQResetSoundRecorder();
