// Internal to the GDI: a bounded map of recently used values, for the text caches.
#pragma once

#include <string>
#include <unordered_map>

// Keeps the values of recently used keys. Two generations stand in for an LRU list: when the young
// one is full it becomes the old one, and a hit in the old one moves the entry back. A pointer that
// Find or Put answers stays valid until the next Put.
template <class V> class TRecentCache
{
public:
    explicit TRecentCache(size_t Capacity) : FCapacity(Capacity) {}

    const V* Find(const std::string& Key)
    {
        if (auto it = FYoung.find(Key); it != FYoung.end())
            return &it->second;
        if (auto it = FOld.find(Key); it != FOld.end()) {
            V v = std::move(it->second);
            FOld.erase(it);
            return &Put(Key, std::move(v));
        }
        return nullptr;
    }

    const V& Put(const std::string& Key, V Value)
    {
        if (FYoung.size() >= FCapacity) {
            FOld = std::move(FYoung);
            FYoung.clear();
        }
        return FYoung.insert_or_assign(Key, std::move(Value)).first->second;
    }

    void Clear()
    {
        FYoung.clear();
        FOld.clear();
    }
    size_t Size() const { return FYoung.size() + FOld.size(); }

private:
    size_t FCapacity;
    std::unordered_map<std::string, V> FYoung, FOld;
};
