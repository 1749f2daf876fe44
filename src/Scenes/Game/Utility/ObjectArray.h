#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "Common/Extensions/CollectionExtensions.h"
#include "Scenes/Game/Utility/ObjectList.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game {

// A fixed-capacity array of references with a used count: the used elements are always the
// first `count` slots, so a full board never reallocates in the frame loop.
template <class T>
class ObjectArray {
public:
    ObjectArray() = default;
    explicit ObjectArray(int capacity)
        : array(static_cast<std::size_t>(capacity)), length(capacity) {}
    virtual ~ObjectArray() = default;
    // The slots keep what they held; only the count drops.
    virtual void Init() { count = 0; }

    int Count() const { return count; }
    int Length() const { return length; }
    int LastIndex() const { return count - 1; }
    T LastObject() const { return count == 0 ? T{} : array[static_cast<std::size_t>(count - 1)]; }
    T Item(int index) const { return array[static_cast<std::size_t>(index)]; }

    void Clear() { count = 0; }
    void Add(T item) {
        if (count >= length) {
            engine::Log::Warning("Object Add Failed");
            return;
        }
        array[static_cast<std::size_t>(count++)] = item;
    }
    void Remove(const T& item) {
        for (int i = 0; i < count; ++i) {
            if (array[static_cast<std::size_t>(i)] == item) {
                removeAt(i);
                return;
            }
        }
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= count) {
            engine::Log::Warning("Object RemoveAt Failed");
            return;
        }
        removeAt(index);
    }
    void Shuffle() {
        Zavel::Common::Extensions::ShuffleArray(
            std::span<T>(array.data(), static_cast<std::size_t>(count)));
    }
    void Swap(int i, int j) {
        std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
    }
    void CopyTo(ObjectList<T>& list) const {
        list.Clear();
        for (int i = 0; i < count; ++i) {
            list.Add(array[static_cast<std::size_t>(i)]);
        }
    }

private:
    void removeAt(int index) {
        std::move(array.begin() + index + 1, array.begin() + count, array.begin() + index);
        const auto last = static_cast<std::size_t>(--count);
        // Always true; it tells GCC's -O3 bounds check what it cannot see.
        if (last < array.size()) {
            array[last] = T{};
        }
    }

    std::vector<T> array;
    int count = 0;
    int length = 0;
};

}  // namespace Zavel::Scenes::Game
