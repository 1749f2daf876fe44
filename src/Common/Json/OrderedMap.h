#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Common/Json/KeyIndex.h"

namespace Zavel::Common::Json {

// A map that keeps its keys in the order they were first added, so that a map
// read from JSON is written back with its keys in the same order.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& [key, value] : init) {
            Set(key, value);
        }
    }

    // Adds a new key at the end, or replaces the value of a key in its place.
    void Set(const K& key, V value) { set(key, std::move(value)); }
    void Set(K&& key, V value) { set(std::move(key), std::move(value)); }

    // Room for count keys in all.
    void Reserve(std::size_t count) {
        entries.reserve(count);
        if (count > kLinearLimit && count > index.Room()) {
            index.Rebuild(entries.size(), count, [&](std::uint32_t i) { return hashAt(i); });
        }
    }

    const V* Find(const K& key) const {
        const std::uint32_t i = indexOf(key, hashOf(key));
        return i == KeyIndex::kNone ? nullptr : &entries[i].second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    // Few keys are found faster by comparison than by hash.
    static constexpr std::size_t kLinearLimit = 8;

    template <class Key>
    void set(Key&& key, V value) {
        const std::size_t hash = hashOf(key);
        const std::uint32_t i = indexOf(key, hash);
        if (i != KeyIndex::kNone) {
            entries[i].second = std::move(value);
            return;
        }
        entries.emplace_back(std::forward<Key>(key), std::move(value));
        const auto added = static_cast<std::uint32_t>(entries.size() - 1);
        if (!index.Empty()) {
            index.Add(hash, added);
        } else if (entries.size() > kLinearLimit) {
            index.Rebuild(entries.size(), entries.size() * 2,
                          [&](std::uint32_t at) { return hashAt(at); });
        }
    }

    std::size_t hashOf(const K& key) const { return index.Empty() ? 0 : std::hash<K>{}(key); }
    std::size_t hashAt(std::uint32_t i) const { return std::hash<K>{}(entries[i].first); }

    std::uint32_t indexOf(const K& key, std::size_t hash) const {
        if (index.Empty()) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].first == key) {
                    return static_cast<std::uint32_t>(i);
                }
            }
            return KeyIndex::kNone;
        }
        return index.Find(hash, [&](std::uint32_t i) { return entries[i].first == key; });
    }

    std::vector<value_type> entries;
    KeyIndex index;  // empty while the keys are few
};

}  // namespace Zavel::Common::Json
