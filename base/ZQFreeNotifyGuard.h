// TZQFreeNotifyGuard: tells code that calls out (an event, a handler that may close a window)
// whether the component it works on still exists afterwards.
//
//     TZQFreeNotifyGuard alive(this);
//     OnAfterTextChange(this, Text); // may free this
//     if (!alive.Alive())
//         return;
#pragma once

#include "platform/vcl/Component.h"

class TZQFreeNotifyGuard : public TComponent
{
public:
    explicit TZQFreeNotifyGuard(TComponent* Watched);
    ~TZQFreeNotifyGuard() override;
    bool Alive() const { return FWatched != nullptr; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TComponent* FWatched;
};
