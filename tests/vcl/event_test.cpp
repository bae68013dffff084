// The event holder: it takes what a std::function takes, an empty callable makes no handler, copies
// share one handler, and a call keeps its handler alive while the handler frees or reassigns the
// event it was called through.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/Classes.h"

namespace {
struct TButtonLike : TComponent
{
    using TComponent::TComponent;
    TNotifyEvent OnClick;
};
} // namespace

TEST(Event, EmptyCallablesMakeNoHandler)
{
    EXPECT_FALSE(TNotifyEvent());
    EXPECT_FALSE(TNotifyEvent(nullptr));
    EXPECT_FALSE(TNotifyEvent(std::function<void(TObject*)>()));
    void (*none)(TObject*) = nullptr;
    EXPECT_FALSE(TNotifyEvent(none));
    EXPECT_TRUE(TNotifyEvent([](TObject*) {}) != nullptr);
    EXPECT_THROW(TNotifyEvent()(nullptr), std::bad_function_call);
}

TEST(Event, CopiesShareTheHandlerAndConvertBackToAFunction)
{
    int calls = 0;
    TNotifyEvent a = [&](TObject*) { ++calls; };
    TNotifyEvent b = a;
    a = nullptr;
    ASSERT_TRUE(b);
    b(nullptr);
    std::function<void(TObject*)> f = b;
    f(nullptr);
    EXPECT_EQ(calls, 2);
    std::function<void(TObject*)> empty = a;
    EXPECT_FALSE(empty) << "an empty event converts to an empty function";
}

TEST(Event, AHandlerThatFreesItsOwnerKeepsItsCapturesUntilItReturns)
{
    auto* button = new TButtonLike(nullptr);
    auto token = std::make_shared<int>(42);
    std::weak_ptr<int> alive = token;
    int seen = 0;
    button->OnClick = [button, token, &seen](TObject*) {
        delete button; // frees the event this handler was called through
        seen = *token; // the captured state is still there
    };
    token.reset();
    button->OnClick(button);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(alive.expired()) << "the handler went with its last reference";
}

TEST(Event, AHandlerThatReplacesItselfFinishesAndTheNewOneRunsNext)
{
    TButtonLike button(nullptr);
    std::vector<String> log;
    button.OnClick = [&](TObject*) {
        auto keep = std::make_shared<String>("first");
        button.OnClick = [&](TObject*) { log.push_back("second"); };
        log.push_back(*keep);
    };
    button.OnClick(&button);
    button.OnClick(&button);
    EXPECT_EQ(log, (std::vector<String>{"first", "second"}));
}
