// TScrollingWinControl: the windowed control that forms (and scroll boxes) derive from.
//
// For now it adds nothing to TWinControl. Its HorzScrollBar and VertScrollBar (two
// TControlScrollBar objects that scroll the children when they do not fit) come with the
// scroll-bar work; until then a form never scrolls its children, and AutoScroll is not published.
#pragma once

#include "platform/vcl/WinControl.h"

class TScrollingWinControl : public TWinControl
{
    ZQ_CLASS(TScrollingWinControl)
public:
    explicit TScrollingWinControl(TComponent* AOwner);
};
