// TEvent<R(Args...)>: an event property's handler. It behaves as a std::function of the same
// signature (assign a callable or nullptr, test it, call it), but it is one pointer wide: the
// handler lives in a shared, reference-counted holder. A control publishes dozens of events and
// most stay unassigned, so each costs 8 bytes instead of a std::function's 32, and freeing a
// control touches far less memory.
//
// A call holds a reference to the holder for its duration, so a handler that frees the object
// owning the event (or assigns the event anew) keeps its own captured state alive until it returns.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <typename Signature> class TEvent;

template <typename R, typename... Args> class TEvent<R(Args...)>
{
public:
    using FunctionType = std::function<R(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TEvent> && std::is_constructible_v<FunctionType, F>)
        TEvent(F&& Handler)
    {
        FunctionType fn(std::forward<F>(Handler));
        if (fn) // an empty std::function or a null function pointer makes no handler
            FHolder = new THolder{std::move(fn)};
    }
    TEvent(const TEvent& Other) : FHolder(Other.FHolder) { Acquire(FHolder); }
    TEvent(TEvent&& Other) noexcept : FHolder(std::exchange(Other.FHolder, nullptr)) {}
    ~TEvent() { Release(FHolder); }

    TEvent& operator=(const TEvent& Other)
    {
        TEvent(Other).Swap(*this);
        return *this;
    }
    TEvent& operator=(TEvent&& Other) noexcept
    {
        TEvent(std::move(Other)).Swap(*this);
        return *this;
    }
    TEvent& operator=(std::nullptr_t)
    {
        TEvent().Swap(*this);
        return *this;
    }

    explicit operator bool() const { return FHolder != nullptr; }
    friend bool operator==(const TEvent& E, std::nullptr_t) { return !E.FHolder; }

    // Calling an event without a handler throws std::bad_function_call, as std::function does.
    R operator()(Args... A) const
    {
        if (!FHolder)
            throw std::bad_function_call();
        TEvent keep(*this); // the handler may free whatever holds this event
        return keep.FHolder->Handler(std::forward<Args>(A)...);
    }

    // The handler as a std::function (empty when there is none). `std::function<...> f = Event;`
    // converts through these, as they are better matches than std::function's constructor
    // template, which would wrap the event and so be non-empty even for an empty event. Direct
    // initialisation (`std::function<...> f(Event)`) does take that template: use Function().
    FunctionType Function() const { return FHolder ? FHolder->Handler : FunctionType(); }
    operator FunctionType() const { return Function(); }
    operator FunctionType() { return Function(); }
    // The handler's callable when it is a T, as std::function::target gives it.
    template <typename T> const T* target() const
    {
        return FHolder ? FHolder->Handler.template target<T>() : nullptr;
    }

    void Swap(TEvent& Other) noexcept { std::swap(FHolder, Other.FHolder); }

private:
    struct THolder
    {
        FunctionType Handler;
        std::atomic<unsigned> References{1};
    };
    static void Acquire(THolder* H)
    {
        if (H)
            H->References.fetch_add(1, std::memory_order_relaxed);
    }
    static void Release(THolder* H)
    {
        if (H && H->References.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete H;
    }

    THolder* FHolder = nullptr;
};
