#pragma once

#include <cstdint>

namespace engine {

// Counts the changes that can move or resize UI: the tree's shape, activity and components,
// and every changed layout setting. A layout pass that finds the count where its last run
// left it has nothing to do. Main thread only.
class TreeRevision {
public:
    static std::uint64_t Current() { return value; }
    static void Bump() { ++value; }
    // Sets `field` and counts a change when the value differs.
    template <class T>
    static void Assign(T& field, const T& newValue) {
        if (!(field == newValue)) {
            field = newValue;
            Bump();
        }
    }

private:
    static inline std::uint64_t value = 0;
};

}  // namespace engine
