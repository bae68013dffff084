/*
 * Looks up and compares class metadata: identifiers, defaults, ancestry, published properties and
 * the names bound to events. Class questions walk the Parent chain from the class upwards until it
 * ends in null. Names compare without letter case throughout.
 */
#include "platform/vcl/TypInfo.h"

#include "platform/vcl/SysUtils.h"

// The first entry with the value wins; Ident stays untouched when there is none.
bool TIdentMap::IntToIdent(int64_t Value, String& Ident) const
{
    for (const auto& [v, name] : Entries)
        if (v == Value) {
            Ident = name;
            return true;
        }
    return false;
}

bool TIdentMap::IdentToInt(const String& Ident, int64_t& Value) const
{
    for (const auto& [v, name] : Entries)
        if (SameText(name, Ident)) {
            Value = v;
            return true;
        }
    return false;
}

// The variants must agree in type as well as value: int64_t 0 does not equal false.
bool TPropInfo::IsDefault(TObject* Instance) const
{
    if (!Default || !Get)
        return false;
    return Get(Instance) == *Default;
}

// A class counts as inheriting from itself.
bool TClassInfo::InheritsFrom(TClass Other) const
{
    for (TClass c = this; c; c = c->Parent)
        if (c == Other)
            return true;
    return false;
}

namespace {
// The letter case SameText ignores: ASCII's.
String LowerAscii(const String& S)
{
    String out = S;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}
} // namespace

const TPropInfo* TClassInfo::FindProp(const String& Name) const
{
    // The property count of the whole chain tells whether the index still fits. It starts as
    // size_t(-1), so the first call builds it. The index points into the Props lists, which may
    // move when they grow.
    size_t props = 0;
    for (TClass c = this; c; c = c->Parent)
        props += c->Props.size();
    if (props != FIndexedProps) {
        // The most derived entry of a name wins, as the search from this class upwards finds it.
        FPropIndex.clear();
        // emplace leaves an existing key alone, so walking from this class upwards keeps the
        // derived entry.
        for (TClass c = this; c; c = c->Parent)
            for (const TPropInfo& p : c->Props)
                FPropIndex.emplace(LowerAscii(p.Name), &p);
        FIndexedProps = props;
    }
    auto it = FPropIndex.find(LowerAscii(Name));
    return it == FPropIndex.end() ? nullptr : it->second;
}

std::vector<const TPropInfo*> TClassInfo::AllProps() const
{
    std::vector<TClass> chain;
    for (TClass c = this; c; c = c->Parent)
        chain.push_back(c);
    std::vector<const TPropInfo*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const TPropInfo& p : (*it)->Props) {
            bool replaced = false;
            for (auto& r : result)
                if (SameText(r->Name, p.Name)) {
                    r = &p; // re-published lower down: keep the place, take the new entry
                    replaced = true;
                }
            if (!replaced)
                result.push_back(&p);
        }
    return result;
}

String TEventNames::Get(const String& Prop) const
{
    for (const auto& [p, m] : Bound)
        if (SameText(p, Prop))
            return m;
    return String();
}

// Clearing an event stores an empty method name; the entry itself stays.
void TEventNames::Set(const String& Prop, const String& Method)
{
    for (auto& [p, m] : Bound)
        if (SameText(p, Prop)) {
            m = Method;
            return;
        }
    Bound.emplace_back(Prop, Method);
}
