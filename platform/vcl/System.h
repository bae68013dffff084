// Basic types of the framework: integer aliases, strings, small sets, TObject, interfaces.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/win/WinTypes.h"

using Integer = int32_t;
using Int64 = int64_t;
using Cardinal = uint32_t;
using Word = uint16_t;
using Byte = uint8_t;
using String = std::string; // UTF-8
using Char = char32_t;      // one code point

// A set over an unscoped enumeration with at most 64 values, as the platform's `set of`.
template <typename E> class TSet
{
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Items)
    {
        for (E e : Items)
            FBits |= Bit(e);
    }
    static constexpr TSet FromBits(uint64_t Bits)
    {
        TSet s;
        s.FBits = Bits;
        return s;
    }
    constexpr uint64_t Bits() const { return FBits; }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& operator<<(E e)
    {
        FBits |= Bit(e);
        return *this;
    }
    constexpr TSet& operator>>(E e)
    {
        FBits &= ~Bit(e);
        return *this;
    }
    constexpr TSet operator+(TSet o) const { return FromBits(FBits | o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromBits(FBits & ~o.FBits); }
    constexpr TSet operator*(TSet o) const { return FromBits(FBits & o.FBits); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr uint64_t Bit(E e) { return uint64_t(1) << static_cast<unsigned>(e); }
    uint64_t FBits = 0;
};

struct TClassInfo;
using TClass = const TClassInfo*; // `class of TObject`

class TFreedWatch;

// Root of every framework class. Dispatch routes a message to a handler; DefaultHandler ends the
// chain (a windowed control passes the message on to its window procedure there).
class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }
    String ClassName() const;
    bool InheritsFrom(TClass Class) const;

    virtual void Dispatch(TMessage& Message) { DefaultHandler(Message); }
    virtual void DefaultHandler(TMessage&) {}

private:
    friend class TFreedWatch;
    mutable TFreedWatch* FWatches = nullptr; // the watches on this object, newest first
};

// Tells code that calls out (an event, an overridable handler, a message that may close a window)
// whether the object it works on was freed meanwhile:
//
//     TFreedWatch watch(this);
//     OnClick(this); // may free this
//     if (watch.Freed())
//         return;
//
// A watch lives on the stack and links itself into its object's list; the object's destructor
// marks every watch on it. Nothing is allocated, watches nest in any order, and one watch may
// outlive its object. A watch on no object reports it freed.
class TFreedWatch
{
public:
    explicit TFreedWatch(const TObject* Object);
    ~TFreedWatch();
    TFreedWatch(const TFreedWatch&) = delete;
    TFreedWatch& operator=(const TFreedWatch&) = delete;

    bool Freed() const { return FObject == nullptr; }

private:
    friend class TObject;
    const TObject* FObject;
    TFreedWatch* FPrev = nullptr;
    TFreedWatch* FNext;
};

// dynamic_cast with the platform's `is`/`as` spelling.
template <typename T, typename U> T* dyncast(U* p)
{
    return dynamic_cast<T*>(p);
}

// ---- Interfaces ----------------------------------------------------------------------------

struct TGUID
{
    uint32_t D1;
    uint16_t D2, D3;
    uint8_t D4[8];
    bool operator==(const TGUID& o) const { return std::memcmp(this, &o, sizeof(TGUID)) == 0; }
};

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOINTERFACE = int32_t(0x80004002u);
constexpr HRESULT E_FAIL = int32_t(0x80004005u);
constexpr HRESULT E_INVALIDARG = int32_t(0x80070057u);
constexpr HRESULT E_POINTER = int32_t(0x80004003u);
constexpr HRESULT E_NOTIMPL = int32_t(0x80004001u);
inline bool Succeeded(HRESULT r)
{
    return r >= 0;
}
inline bool Failed(HRESULT r)
{
    return r < 0;
}

constexpr TGUID IID_IInterface = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IInterface
{
public:
    static constexpr const TGUID& IID = IID_IInterface;
    virtual HRESULT QueryInterface(const TGUID& IID, void** Obj) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    ~IInterface() = default;
};

// Reference-holding pointer to an interface, as the platform's interface variables.
template <typename I> class TComPtr
{
public:
    TComPtr() = default;
    TComPtr(std::nullptr_t) {}
    explicit TComPtr(I* p) : FPtr(p)
    {
        if (FPtr)
            FPtr->_AddRef();
    }
    TComPtr(const TComPtr& o) : TComPtr(o.FPtr) {}
    TComPtr(TComPtr&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
    ~TComPtr() { Reset(); }
    TComPtr& operator=(const TComPtr& o)
    {
        TComPtr(o).Swap(*this);
        return *this;
    }
    TComPtr& operator=(TComPtr&& o) noexcept
    {
        TComPtr(std::move(o)).Swap(*this);
        return *this;
    }
    void Reset()
    {
        if (FPtr)
            std::exchange(FPtr, nullptr)->_Release();
    }
    // Takes over a pointer that already carries a reference (what QueryInterface hands out).
    void Attach(I* p)
    {
        Reset();
        FPtr = p;
    }
    void Swap(TComPtr& o) noexcept { std::swap(FPtr, o.FPtr); }
    I* Get() const { return FPtr; }
    I* operator->() const { return FPtr; }
    I& operator*() const { return *FPtr; }
    explicit operator bool() const { return FPtr != nullptr; }
    bool operator==(const TComPtr& o) const { return FPtr == o.FPtr; }

private:
    I* FPtr = nullptr;
};

// Asks an object for an interface; true and a held reference in Intf when it has it.
template <typename I> bool Supports(IInterface* Obj, TComPtr<I>& Intf)
{
    void* p = nullptr;
    if (Obj && Obj->QueryInterface(I::IID, &p) == S_OK && p) {
        Intf.Attach(static_cast<I*>(p));
        return true;
    }
    Intf.Reset();
    return false;
}
template <typename I> bool Supports(IInterface* Obj)
{
    TComPtr<I> tmp;
    return Supports(Obj, tmp);
}
bool Supports(TObject* Obj, const TGUID& IID, void** Intf);
template <typename I> bool Supports(TObject* Obj, TComPtr<I>& Intf)
{
    void* p = nullptr;
    if (Supports(Obj, I::IID, &p)) {
        Intf.Attach(static_cast<I*>(p));
        return true;
    }
    Intf.Reset();
    return false;
}

// Runs a function when the scope ends: the `finally` part of try ... finally.
template <typename F> class TScopeGuard
{
public:
    explicit TScopeGuard(F f) : FFunc(std::move(f)) {}
    ~TScopeGuard()
    {
        if (FActive)
            FFunc();
    }
    void Dismiss() { FActive = false; }
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;

private:
    F FFunc;
    bool FActive = true;
};

template <typename T> constexpr const T& Min(const T& a, const T& b)
{
    return b < a ? b : a;
}
template <typename T> constexpr const T& Max(const T& a, const T& b)
{
    return a < b ? b : a;
}
