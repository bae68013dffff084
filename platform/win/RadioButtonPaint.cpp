// The radio button's look: a 13-pixel circle beside the caption, laid out as the check box.
#include "platform/win/ButtonState.h"

void RadioButtonPaint(const TButtonPaint& P)
{
    CheckButtonPaint(P, DFCS_BUTTONRADIO | (P.Check == BST_CHECKED ? DFCS_CHECKED : 0));
}
