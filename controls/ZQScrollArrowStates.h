// The arrow states of a scroll bar at the ends of its range, for EnableScrollBar. Shared by the
// package's scroll bar control and by controls that drive their window's own scroll bars.
#pragma once

#include "platform/vcl/FormTypes.h"

// CScrollArrowStates[Kind][AtStart][AtEnd]; the same for both kinds:
//
//   at start | at end | value | arrows
//   ---------+--------+-------+------------------------------------------
//   false    | false  |   0   | ESB_ENABLE_BOTH
//   false    | true   |   2   | ESB_DISABLE_RTDN: right or down disabled
//   true     | false  |   1   | ESB_DISABLE_LTUP: left or up disabled
//   true     | true   |   3   | ESB_DISABLE_BOTH
extern const UINT CScrollArrowStates[2][2][2];
