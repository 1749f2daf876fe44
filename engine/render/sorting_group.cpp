/*
 * Keeps a group's sorting layer as an id taken from the SortingLayers table and gives every
 * constructed group, copies included, its own serial.
 */
#include "engine/render/sorting_group.h"

#include "engine/render/sorting_layers.h"

namespace engine {
namespace {
// Counts from 1, so the first group gets serial 1.
std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

SortingGroup::SortingGroup() : serial(NextSerial()) {}

// Takes a new serial because a shared one would make two groups look like one in sort keys.
SortingGroup::SortingGroup(const SortingGroup& other)
    : Component(other),
      sortingLayerId(other.sortingLayerId),
      sortingOrder(other.sortingOrder),
      serial(NextSerial()) {}

void SortingGroup::SetSortingLayerId(int id) {
    sortingLayerId = SortingLayers::ById(id).id;
}

std::string_view SortingGroup::SortingLayerName() const {
    return SortingLayers::ById(sortingLayerId).name;
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
    sortingLayerId = SortingLayers::ByName(name).id;
}

}  // namespace engine
