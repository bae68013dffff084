// The freed-while-called watch: watches on one object nest and leave in any order, the object's
// destructor marks every watch still on it (also one taken while it was being destroyed), and a
// watch on another object is not disturbed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/vcl/Classes.h"

namespace {
// Takes a watch on itself in its destructor, as a handler that runs during destruction does.
struct TWatchesItselfWhileGoing : TComponent
{
    using TComponent::TComponent;
    std::optional<TFreedWatch>* Late = nullptr;
    ~TWatchesItselfWhileGoing() override { Late->emplace(this); }
};
} // namespace

TEST(FreedWatch, EveryWatchOnTheObjectSeesItGoAndOnlyThose)
{
    auto* a = new TComponent(nullptr);
    TComponent b(nullptr);
    TFreedWatch outer(a), onB(&b);
    {
        TFreedWatch inner(a);
        EXPECT_FALSE(inner.Freed());
    } // an inner watch that leaves first unlinks itself
    auto middle = std::make_unique<TFreedWatch>(a);
    TFreedWatch last(a);
    middle.reset(); // one from the middle of the list
    EXPECT_FALSE(outer.Freed());
    delete a;
    EXPECT_TRUE(outer.Freed());
    EXPECT_TRUE(last.Freed());
    EXPECT_FALSE(onB.Freed());
}

TEST(FreedWatch, AWatchTakenDuringDestructionSeesTheEnd)
{
    std::optional<TFreedWatch> late;
    auto* c = new TWatchesItselfWhileGoing(nullptr);
    c->Late = &late;
    delete c;
    ASSERT_TRUE(late.has_value());
    EXPECT_TRUE(late->Freed());
}
