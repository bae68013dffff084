// Class metadata: every class that can appear in a form file describes itself with a TClassInfo
// (name, parent, factory, published properties). Readers and writers of form files, the designer
// and RegisterClass/FindClass work from it.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/vcl/System.h"

class TComponent;

enum TTypeKind { tkInteger, tkInt64, tkFloat, tkString, tkBoolean, tkEnumeration, tkSet, tkClass, tkMethod };

// The value of a property as the streaming system sees it:
// integers, enumerations (ordinal) and sets (bits) as int64_t, floats as double, strings, Booleans,
// objects as TObject*, events as the name of the bound method (String, empty when none).
using TPropValue = std::variant<std::monostate, int64_t, double, String, bool, TObject*>;

// Maps integer values to identifiers in form files (TColor's clRed, TCursor's crArrow).
struct TIdentMap
{
    std::vector<std::pair<int64_t, String>> Entries;
    bool IntToIdent(int64_t Value, String& Ident) const;
    bool IdentToInt(const String& Ident, int64_t& Value) const;
};

struct TPropInfo
{
    String Name;
    TTypeKind Kind = tkInteger;
    std::function<TPropValue(TObject*)> Get;
    std::function<void(TObject*, const TPropValue&)> Set; // empty: read-only (objects written in place)
    // Events: binds the named method (nullptr Method clears the event).
    std::function<void(TObject*, const String& Name, const std::any* Method)> SetMethod;
    std::optional<TPropValue> Default;    // no value: always written when stored
    std::function<bool(TObject*)> Stored; // empty: stored
    std::vector<String> Names;            // enumeration values or set elements, by ordinal
    const TIdentMap* Idents = nullptr;    // integer identifiers
    TClass PropClass = nullptr;           // tkClass: class of the held object

    bool IsStored(TObject* Instance) const { return !Stored || Stored(Instance); }
    bool IsDefault(TObject* Instance) const; // the current value equals the default
};

struct TClassInfo
{
    String Name;
    TClass Parent = nullptr;
    std::function<TObject*(TComponent* Owner)> Create; // empty for abstract classes
    std::vector<TPropInfo> Props;                      // published here (re-publishing replaces)

    bool InheritsFrom(TClass Other) const;
    // Searches this class, then its ancestors; property names compare without letter case.
    const TPropInfo* FindProp(const String& Name) const;
    // Every published property, ancestors' first, each name once with its most derived entry.
    std::vector<const TPropInfo*> AllProps() const;

private:
    // FindProp's index by lower-case name over the whole chain, made at first use and made anew
    // when the chain's property lists change size. A form file asks for every property it sets.
    mutable std::unordered_map<String, const TPropInfo*> FPropIndex;
    mutable size_t FIndexedProps = size_t(-1);
};

// Component-side support for events read from form files: the name each event is bound to.
struct TEventNames
{
    std::vector<std::pair<String, String>> Bound; // property name -> method name
    String Get(const String& Prop) const;
    void Set(const String& Prop, const String& Method);
};
TEventNames& ZQEventNamesOf(TObject* Instance); // defined for TComponent

// Builds the published property list of class T. Modifiers apply to the property added last.
template <typename T> class TClassBuilder
{
public:
    explicit TClassBuilder(TClassInfo& Info) : FInfo(Info) {}

    template <typename G, typename S> TClassBuilder& Integer(const char* Name, G Get, S Set)
    {
        return Add(
            Name, tkInteger, [Get](TObject* o) -> TPropValue { return int64_t((Self(o)->*Get)()); },
            Setter<S, int64_t>(Set));
    }
    template <typename G, typename S> TClassBuilder& Int64(const char* Name, G Get, S Set)
    {
        return Add(
            Name, tkInt64, [Get](TObject* o) -> TPropValue { return int64_t((Self(o)->*Get)()); },
            Setter<S, int64_t>(Set));
    }
    template <typename G, typename S> TClassBuilder& Float(const char* Name, G Get, S Set)
    {
        Add(
            Name, tkFloat, [Get](TObject* o) -> TPropValue { return double((Self(o)->*Get)()); },
            Setter<S, double>(Set));
        return Default(0.0);
    }
    template <typename G, typename S> TClassBuilder& Str(const char* Name, G Get, S Set)
    {
        Add(
            Name, tkString, [Get](TObject* o) -> TPropValue { return String((Self(o)->*Get)()); },
            Setter<S, String>(Set));
        return Default(String());
    }
    template <typename G, typename S> TClassBuilder& Bool(const char* Name, G Get, S Set)
    {
        return Add(
            Name, tkBoolean, [Get](TObject* o) -> TPropValue { return bool((Self(o)->*Get)()); },
            Setter<S, bool>(Set));
    }
    template <typename G, typename S>
    TClassBuilder& Enum(const char* Name, G Get, S Set, std::vector<String> ValueNames)
    {
        Add(
            Name, tkEnumeration, [Get](TObject* o) -> TPropValue { return int64_t((Self(o)->*Get)()); },
            Setter<S, int64_t>(Set));
        FInfo.Props.back().Names = std::move(ValueNames);
        return *this;
    }
    template <typename G, typename S>
    TClassBuilder& Set(const char* Name, G Get, S Set, std::vector<String> ElementNames)
    {
        Add(
            Name, tkSet, [Get](TObject* o) -> TPropValue { return int64_t((Self(o)->*Get)().Bits()); },
            SetSetter(Set));
        FInfo.Props.back().Names = std::move(ElementNames);
        return *this;
    }
    // An object property (Font, Frame, Lines): written in place; Set (may be nullptr) assigns.
    template <typename G, typename S = std::nullptr_t>
    TClassBuilder& Object(const char* Name, G Get, S Set = nullptr)
    {
        using R = std::remove_pointer_t<std::invoke_result_t<G, T*>>;
        std::function<void(TObject*, const TPropValue&)> set;
        if constexpr (!std::is_same_v<S, std::nullptr_t>)
            set = [Set](TObject* o, const TPropValue& v) {
                (Self(o)->*Set)(dynamic_cast<R*>(std::get<TObject*>(v)));
            };
        Add(
            Name, tkClass,
            [Get](TObject* o) -> TPropValue { return static_cast<TObject*>((Self(o)->*Get)()); },
            std::move(set));
        // A property of the class's own type must not ask for the metadata being built.
        if constexpr (std::is_same_v<R, T>)
            FInfo.Props.back().PropClass = &FInfo;
        else if constexpr (requires { R::StaticClass(); })
            FInfo.Props.back().PropClass = R::StaticClass();
        return *this;
    }
    // An event held in a std::function member; form files bind it by method name.
    template <typename F, typename C> TClassBuilder& Event(const char* Name, F C::*Member)
    {
        String prop = Name;
        Add(
            Name, tkMethod,
            [Member, prop](TObject* o) -> TPropValue {
                return (Self(o)->*Member) ? ZQEventNamesOf(o).Get(prop) : String();
            },
            nullptr);
        FInfo.Props.back().SetMethod = [Member, prop](TObject* o, const String& MethodName,
                                                      const std::any* Method) {
            if (!Method) {
                Self(o)->*Member = nullptr;
                ZQEventNamesOf(o).Set(prop, String());
                return;
            }
            // The method may be held as the event type or as the std::function it wraps;
            // std::bad_any_cast: wrong signature.
            if constexpr (requires { typename F::FunctionType; })
                if (const auto* function = std::any_cast<typename F::FunctionType>(Method)) {
                    Self(o)->*Member = *function;
                    ZQEventNamesOf(o).Set(prop, MethodName);
                    return;
                }
            Self(o)->*Member = std::any_cast<F>(*Method);
            ZQEventNamesOf(o).Set(prop, MethodName);
        };
        return Default(String());
    }

    TClassBuilder& Default(TPropValue v)
    {
        FInfo.Props.back().Default = std::move(v);
        return *this;
    }
    TClassBuilder& Default(int64_t v) { return Default(TPropValue(v)); }
    TClassBuilder& Default(int v) { return Default(TPropValue(int64_t(v))); }
    TClassBuilder& Default(bool v) { return Default(TPropValue(v)); }
    TClassBuilder& Default(double v) { return Default(TPropValue(v)); }
    TClassBuilder& NoDefault()
    {
        FInfo.Props.back().Default.reset();
        return *this;
    }
    TClassBuilder& NotStored()
    {
        FInfo.Props.back().Stored = [](TObject*) { return false; };
        return *this;
    }
    template <typename P> TClassBuilder& Stored(P Pred)
    {
        FInfo.Props.back().Stored = [Pred](TObject* o) { return bool((Self(o)->*Pred)()); };
        return *this;
    }
    TClassBuilder& Idents(const TIdentMap* Map)
    {
        FInfo.Props.back().Idents = Map;
        return *this;
    }

private:
    static T* Self(TObject* o) { return static_cast<T*>(o); }

    template <typename S, typename V> static std::function<void(TObject*, const TPropValue&)> Setter(S Set)
    {
        if constexpr (std::is_same_v<S, std::nullptr_t>)
            return nullptr;
        else
            return [Set](TObject* o, const TPropValue& v) { CallSet(Self(o), Set, std::get<V>(v)); };
    }
    template <typename S> static std::function<void(TObject*, const TPropValue&)> SetSetter(S Set)
    {
        return [Set](TObject* o, const TPropValue& v) {
            CallSetBits(Self(o), Set, uint64_t(std::get<int64_t>(v)));
        };
    }
    // Converts the stream value to the setter's parameter type.
    template <typename C, typename A, typename V> static void CallSet(T* o, void (C::*Set)(A), const V& v)
    {
        using P = std::remove_cvref_t<A>;
        (o->*Set)(static_cast<P>(v));
    }
    template <typename C, typename A> static void CallSetBits(T* o, void (C::*Set)(A), uint64_t Bits)
    {
        using P = std::remove_cvref_t<A>;
        (o->*Set)(P::FromBits(Bits));
    }

    TClassBuilder& Add(const char* Name, TTypeKind Kind, std::function<TPropValue(TObject*)> Get,
                       std::function<void(TObject*, const TPropValue&)> Set)
    {
        TPropInfo p;
        p.Name = Name;
        p.Kind = Kind;
        p.Get = std::move(Get);
        p.Set = std::move(Set);
        FInfo.Props.push_back(std::move(p));
        return *this;
    }

    TClassInfo& FInfo;
};

template <typename T> std::function<TObject*(TComponent*)> ZQFactoryOf()
{
    // Only components, and classes that say so with a TCreatedWithOwner type, are made with an
    // owner (a pointer would also convert to a bool parameter of some other constructor).
    constexpr bool withOwner = std::is_base_of_v<TComponent, T> || requires
    {
        typename T::TCreatedWithOwner;
    };
    if constexpr (!std::is_abstract_v<T> && withOwner && std::is_constructible_v<T, TComponent*>)
        return [](TComponent* Owner) -> TObject* { return new T(Owner); };
    else
        return nullptr;
}

// In a class body: declares the metadata accessors.
#define ZQ_CLASS(Self)                                                                                       \
public:                                                                                                      \
    static TClass StaticClass();                                                                             \
    TClass ClassType() const override                                                                        \
    {                                                                                                        \
        return StaticClass();                                                                                \
    }

// In the .cpp: the metadata, built on first use. Publish is a function (TClassBuilder<Self>&).
#define ZQ_IMPLEMENT_CLASS(Self, Base, Publish)                                                              \
    TClass Self::StaticClass()                                                                               \
    {                                                                                                        \
        static const TClassInfo* info = [] {                                                                 \
            auto* ci = new TClassInfo;                                                                       \
            ci->Name = #Self;                                                                                \
            ci->Parent = Base::StaticClass();                                                                \
            ci->Create = ZQFactoryOf<Self>();                                                                \
            TClassBuilder<Self> b(*ci);                                                                      \
            Publish(b);                                                                                      \
            return ci;                                                                                       \
        }();                                                                                                 \
        return info;                                                                                         \
    }

#define ZQ_NO_PROPERTIES [](auto&) {}
