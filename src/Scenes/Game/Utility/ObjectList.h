#pragma once

#include <algorithm>
#include <vector>

#include "Common/Extensions/CollectionExtensions.h"

namespace Zavel::Scenes::Game {

// A growable list of references (blocks); owns only its storage.
template <class T>
class ObjectList {
public:
    virtual ~ObjectList() = default;
    virtual void Init() { list.clear(); }

    std::vector<T>& List() { return list; }
    const std::vector<T>& List() const { return list; }
    int Count() const { return static_cast<int>(list.size()); }
    int LastIndex() const { return Count() - 1; }
    // T{} (null for references) when empty.
    T LastObject() const { return list.empty() ? T{} : list.back(); }
    T Item(int index) const { return list[static_cast<std::size_t>(index)]; }

    void Clear() { list.clear(); }
    void Add(T item) { list.push_back(item); }
    void Insert(int index, T item) { list.insert(list.begin() + index, item); }
    void Remove(const T& item) {
        auto at = std::find(list.begin(), list.end(), item);
        if (at != list.end()) {
            list.erase(at);
        }
    }
    void RemoveAt(int index) { list.erase(list.begin() + index); }
    // The list form of the shuffle (n upward swaps); its bias is part of the replayed draws.
    void Shuffle() { Zavel::Common::Extensions::Shuffle(list); }
    void Swap(int i, int j) {
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    void CopyTo(ObjectList& other) const {
        if (&other != this) {
            other.list.assign(list.begin(), list.end());
        }
    }

private:
    std::vector<T> list;
};

}  // namespace Zavel::Scenes::Game
