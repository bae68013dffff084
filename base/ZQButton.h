// TZQButton: the framework's push button with the package's About property.
#pragma once

#include "platform/vcl/Button.h"

class TZQButton : public TButton
{
    ZQ_CLASS(TZQButton)
public:
    explicit TZQButton(TComponent* AOwner) : TButton(AOwner) {}

    // The package's About text; writing it changes nothing, and it is never stored.
    String GetAbout() const;
    void SetAbout(const String&) {}
};
