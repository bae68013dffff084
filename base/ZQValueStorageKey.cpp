#include "base/ZQValueStorageKey.h"

#include "platform/vcl/Strings.h"
#include "platform/vcl/SysUtils.h"

namespace {

// Every string of the tree is valid UTF-8, so whatever a storage holds can be written as JSON.
String ValidUtf8(const String& S)
{
    bool ascii = true;
    for (char c : S)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return S;
    std::u32string cps = Utf8ToUtf32(S); // bad bytes become U+FFFD here
    for (Char& c : cps)
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
    return Utf32ToUtf8(cps);
}

} // namespace

template <typename T> int32_t TZQValueStorageKey::TNamedEntries<T>::IndexOf(const String& Name) const
{
    auto it = FIndex.find(FoldTextUnicode(Name));
    return it == FIndex.end() ? -1 : it->second;
}

template <typename T> void TZQValueStorageKey::TNamedEntries<T>::Append(String Name, T Item)
{
    FIndex.emplace(FoldTextUnicode(Name), GetCount());
    FEntries.emplace_back(std::move(Name), std::move(Item));
}

template <typename T> void TZQValueStorageKey::TNamedEntries<T>::Erase(int32_t Index)
{
    FIndex.erase(FoldTextUnicode(FEntries[size_t(Index)].first));
    FEntries.erase(FEntries.begin() + Index);
    for (size_t i = size_t(Index); i < FEntries.size(); ++i)
        --FIndex[FoldTextUnicode(FEntries[i].first)];
}

bool TZQValueStorageKey::IsValidKeyName(const String& Name)
{
    return !Name.empty() && Name != "." && Name != ".." && Name.find('\\') == String::npos;
}

String TZQValueStorageKey::GetPath() const
{
    String path;
    for (const TZQValueStorageKey* k = this; k->FParent; k = k->FParent)
        path = path.empty() ? k->FName : k->FName + "\\" + path;
    return path;
}

bool TZQValueStorageKey::IsWithin(const TZQValueStorageKey* Key) const
{
    for (const TZQValueStorageKey* k = this; k; k = k->FParent)
        if (k == Key)
            return true;
    return false;
}

const TZQStorageValue* TZQValueStorageKey::FindValue(const String& Name) const
{
    int32_t i = FValues.IndexOf(ValidUtf8(Name));
    return i < 0 ? nullptr : &FValues.GetItem(i);
}

bool TZQValueStorageKey::SetValue(const String& Name, TZQStorageValue Value)
{
    if (const String* s = std::get_if<String>(&Value.GetData()))
        Value = TZQStorageValue::FromString(ValidUtf8(*s));
    String name = ValidUtf8(Name);
    int32_t i = FValues.IndexOf(name);
    if (i < 0) {
        FValues.Append(std::move(name), std::move(Value));
        return true;
    }
    if (FValues.GetItem(i) == Value)
        return false;
    FValues.GetItem(i) = std::move(Value);
    return true;
}

bool TZQValueStorageKey::DeleteValue(const String& Name)
{
    int32_t i = FValues.IndexOf(ValidUtf8(Name));
    if (i < 0)
        return false;
    FValues.Erase(i);
    return true;
}

TZQValueStorageKey* TZQValueStorageKey::FindKey(const String& Name) const
{
    int32_t i = FKeys.IndexOf(ValidUtf8(Name));
    return i < 0 ? nullptr : FKeys.GetItem(i).get();
}

TZQValueStorageKey* TZQValueStorageKey::AddKey(const String& Name)
{
    String name = ValidUtf8(Name);
    if (!IsValidKeyName(name) || FDepth >= MaxDepth || FKeys.IndexOf(name) >= 0)
        return nullptr;
    auto key = std::make_unique<TZQValueStorageKey>();
    key->FName = name;
    key->FParent = this;
    key->FDepth = FDepth + 1;
    TZQValueStorageKey* result = key.get();
    FKeys.Append(std::move(name), std::move(key));
    return result;
}

bool TZQValueStorageKey::DeleteKey(const String& Name)
{
    int32_t i = FKeys.IndexOf(ValidUtf8(Name));
    if (i < 0)
        return false;
    FKeys.Erase(i);
    return true;
}
