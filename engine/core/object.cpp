#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeList;
};

// Never destroyed: objects and references kept by process-wide holders (the billing plug-ins'
// registry, say) go at exit, in an order no first use fixes, and still look their slots up.
SlotTable& Table() {
    static SlotTable* const table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.freeList.empty()) {
        slotIndex = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    } else {
        slotIndex = table.freeList.back();
        table.freeList.pop_back();
    }
    Slot& slot = table.slots[slotIndex];
    slot.object = this;
    slotGeneration = ++slot.generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[slotIndex];
    slot.object = nullptr;
    ++slot.generation;
    table.freeList.push_back(slotIndex);
}

Object* Object::Resolve(std::uint32_t index, std::uint32_t generation) {
    const SlotTable& table = Table();
    if (generation == 0 || index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace engine
