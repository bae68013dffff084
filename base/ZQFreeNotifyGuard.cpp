#include "base/ZQFreeNotifyGuard.h"

TZQFreeNotifyGuard::TZQFreeNotifyGuard(TComponent* Watched) : TComponent(nullptr), FWatched(Watched)
{
    if (FWatched)
        FWatched->FreeNotification(this);
}

// Unhooked quietly: the watched component need not hear that a guard went away.
TZQFreeNotifyGuard::~TZQFreeNotifyGuard()
{
    if (FWatched)
        RemoveFreeNotification(FWatched);
}

void TZQFreeNotifyGuard::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FWatched)
        FWatched = nullptr;
}
