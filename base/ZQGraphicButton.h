// TZQGraphicButton: the windowless image button of unit ZQButtons, published with its images,
// image index, hot image index, hot-only frame and associated windowed control.
#pragma once

#include "base/ZQButtons.h"

class TZQGraphicButton : public TZQCustomGraphicBtn
{
    ZQ_CLASS(TZQGraphicButton)
public:
    explicit TZQGraphicButton(TComponent* AOwner) : TZQCustomGraphicBtn(AOwner) {}

    // The package's About text; writing it changes nothing, and it is never stored.
    String GetAbout() const;
    void SetAbout(const String&) {}
};
