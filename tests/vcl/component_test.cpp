/*
 * Checks how a TComponent owner frees, announces, orders and names what it owns, with no form or
 * window involved. Small subclasses override Notification, call the inherited method first and
 * then record what they were told. One test links two components through FreeNotification, another
 * lets components listen to their owner, and the last removes many components and compares the
 * owner's list with a vector kept beside it. Recorded pointers may outlive their objects, so they
 * are compared and not followed.
 */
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
    // Has no owner and lives on the stack, so it outlasts the delete below and can still be asked
    // what it heard.
    TWatcher watcher(nullptr);
    child->FreeNotification(&watcher);
    EXPECT_EQ(owner->FindComponent("child"), child);
    // The temporary joins the owner, fails to take a name already in use, and leaves again as the
    // exception unwinds, so the owner does not free it a second time.
    EXPECT_THROW(TComponent(owner).SetName("Child"), EComponentError);
    delete owner;
    EXPECT_EQ(watcher.Removed, child);
}

namespace {

// Counts what it is told; listens to its owner when asked to.
struct TCountingComponent : TComponent
{
    // Listening is set once the base constructor has joined the owner. The component does not hear
    // of its own arrival.
    TCountingComponent(TComponent* AOwner, bool Listen) : TComponent(AOwner) { SetListensToOwner(Listen); }
    void Notification(TComponent* C, TOperation Op) override
    {
        TComponent::Notification(C, Op);
        (Op == opInsert ? Inserts : Removes).push_back(C);
    }
    using TComponent::SetListensToOwner;
    std::vector<TComponent*> Inserts, Removes;
};

} // namespace

TEST(Component, OwnersTellOnlyListeningComponentsOfInsertsAndRemovals)
{
    auto* form = new TComponent(nullptr);
    auto* deaf = new TCountingComponent(form, false);
    auto* listener = new TCountingComponent(form, true);
    // A listener below a component that does not listen itself is reached through it.
    auto* frame = new TComponent(form);
    // Created after the frame, so it hears of the 1,000 alone, while the listener hears of the
    // frame too: 1,000 against 1,001.
    auto* inner = new TCountingComponent(frame, true);

    std::vector<TComponent*> added;
    for (int i = 0; i < 1000; ++i)
        added.push_back(new TComponent(form));
    delete added[10];

    EXPECT_TRUE(deaf->Inserts.empty());
    EXPECT_TRUE(deaf->Removes.empty());
    ASSERT_EQ(listener->Inserts.size(), 1001u); // the frame and the 1,000
    EXPECT_EQ(listener->Inserts.back(), added.back());
    EXPECT_EQ(listener->Removes, std::vector<TComponent*>{added[10]});
    EXPECT_EQ(inner->Inserts.size(), 1000u);
    EXPECT_EQ(inner->Removes, std::vector<TComponent*>{added[10]});

    // One that stops listening, or leaves, hears no more.
    listener->SetListensToOwner(false);
    // From here the form no longer frees inner, which is why the test deletes it itself. The
    // listener stays owned and goes with the form.
    frame->RemoveComponent(inner);
    new TComponent(form);
    EXPECT_EQ(listener->Inserts.size(), 1001u);
    EXPECT_EQ(inner->Inserts.size(), 1000u);
    delete inner;
    delete form;
}

TEST(Component, OwnedComponentsKeepTheirOrderIndexAndNamesThroughRemovals)
{
    auto* owner = new TComponent(nullptr);
    std::vector<TComponent*> owned;
    for (int i = 0; i < 100; ++i) {
        owned.push_back(new TComponent(owner));
        owned.back()->SetName("Part" + std::to_string(i));
    }
    // Leave from the middle, in no particular order, past the point where gaps are closed.
    for (int i = 0; i < 100; ++i)
        if (i % 4 != 0 && i != 99) {
            delete owned[size_t(i)];
            owned[size_t(i)] = nullptr;
        }
    owned[0]->SetName("First");
    // Closes the gaps, so that a position in the vector is the index the owner must report.
    std::erase(owned, nullptr);
    ASSERT_EQ(owner->GetComponentCount(), int(owned.size()));
    for (int i = 0; i < int(owned.size()); ++i) {
        EXPECT_EQ(owner->GetComponent(i), owned[size_t(i)]);
        EXPECT_EQ(owned[size_t(i)]->GetComponentIndex(), i);
        EXPECT_EQ(owner->FindComponent(owned[size_t(i)]->GetName()), owned[size_t(i)]);
    }
    EXPECT_EQ(owner->FindComponent("PART0"), nullptr); // renamed
    EXPECT_EQ(owner->FindComponent("first"), owned[0]);
    EXPECT_EQ(owner->FindComponent("Part1"), nullptr); // gone
    // Part4 is among those kept, so its name is still taken, whatever the case of its letters.
    EXPECT_THROW(TComponent(owner).SetName("PART4"), EComponentError);
    delete owner;
}
