#include "platform/vcl/TypInfo.h"

#include "platform/vcl/SysUtils.h"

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

bool TPropInfo::IsDefault(TObject* Instance) const
{
    if (!Default || !Get)
        return false;
    return Get(Instance) == *Default;
}

bool TClassInfo::InheritsFrom(TClass Other) const
{
    for (TClass c = this; c; c = c->Parent)
        if (c == Other)
            return true;
    return false;
}

const TPropInfo* TClassInfo::FindProp(const String& Name) const
{
    for (TClass c = this; c; c = c->Parent)
        for (const TPropInfo& p : c->Props)
            if (SameText(p.Name, Name))
                return &p;
    return nullptr;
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

void TEventNames::Set(const String& Prop, const String& Method)
{
    for (auto& [p, m] : Bound)
        if (SameText(p, Prop)) {
            m = Method;
            return;
        }
    Bound.emplace_back(Prop, Method);
}
