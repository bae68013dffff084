// The desktop's audio for the window system's wave output: one SDL audio device per wave device,
// fed through SDL's queue, so that SDL's own audio thread plays it and the GUI thread only queues
// and asks how much is left.
#pragma once

#include "platform/win/MMSystem.h"

// The driver the presenter installs. SDL's audio starts at the first device that is opened; when
// it cannot start (no sound server, no card), opening answers MMSYSERR_NODRIVER.
IZQSoundDriver& ZQSdlSoundDriver();
