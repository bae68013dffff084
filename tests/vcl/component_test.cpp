#include <gtest/gtest.h>

#include "platform/vcl/Classes.h"

TEST(Component, OwnerFreesOwnedAndNotifies)
{
    struct TWatcher : TComponent
    {
        using TComponent::TComponent;
        TComponent* Removed = nullptr;
        void Notification(TComponent* C, TOperation Op) override
        {
            TComponent::Notification(C, Op);
            if (Op == opRemove)
                Removed = C;
        }
    };
    auto* owner = new TComponent(nullptr);
    auto* child = new TComponent(owner);
    child->SetName("Child");
    TWatcher watcher(nullptr);
    child->FreeNotification(&watcher);
    EXPECT_EQ(owner->FindComponent("child"), child);
    EXPECT_THROW(TComponent(owner).SetName("Child"), EComponentError);
    delete owner;
    EXPECT_EQ(watcher.Removed, child);
}
