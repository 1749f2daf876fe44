#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

// Sorts every sprite renderer on its object and below as one item, at the group's layer and
// order; inside the group the renderers keep their own layers and orders. With groups nested,
// a renderer belongs to the nearest enabled one.
class SortingGroup : public Component {
public:
    SortingGroup();
    SortingGroup(const SortingGroup& other);

    int SortingLayerId() const { return sortingLayerId; }
    void SetSortingLayerId(int id);  // throws RenderError for an unknown layer
    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Tells groups apart in sort keys; unique for the process.
    std::uint64_t Serial() const { return serial; }

private:
    int sortingLayerId = 0;
    int sortingOrder = 0;
    std::uint64_t serial;
};

}  // namespace engine
