// TInPlace<T>: an object a class owns for its whole life, stored inside it but reached like the
// std::unique_ptr it replaces (get(), ->, a const owner handing out a non-const pointer). A
// control's font and size constraints live so: one allocation less each, for every control.
#pragma once

#include <utility>

template <typename T> class TInPlace
{
public:
    template <typename... A> explicit TInPlace(A&&... Args) : FValue(std::forward<A>(Args)...) {}
    TInPlace(const TInPlace&) = delete;
    TInPlace& operator=(const TInPlace&) = delete;

    T* get() const { return &FValue; }
    T* operator->() const { return &FValue; }
    T& operator*() const { return FValue; }

private:
    mutable T FValue;
};
