/*
 * Constant table indexed by kind and two bools; the kinds match because each flag serves both
 * orientations.
 */
#include "controls/ZQScrollArrowStates.h"

#include "platform/win/WinConsts.h"

const UINT CScrollArrowStates[2][2][2] = {
    // sbHorizontal
    {{ESB_ENABLE_BOTH, ESB_DISABLE_RTDN}, {ESB_DISABLE_LTUP, ESB_DISABLE_BOTH}},
    // sbVertical
    {{ESB_ENABLE_BOTH, ESB_DISABLE_RTDN}, {ESB_DISABLE_LTUP, ESB_DISABLE_BOTH}},
};
