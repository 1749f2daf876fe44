/*
 * Keeps the layer names and a bit matrix in which bit b of row a tells whether layers a and b
 * collide. IgnoreCollision writes both halves, so Collides need read only one.
 */
#include "engine/physics/collision_layers.h"

namespace engine {

CollisionLayers::CollisionLayers() {
    names[0] = "Default";
    rows.fill(0xFFFFFFFFu);
}

void CollisionLayers::SetName(int layer, std::string name) {
    names.at(layer) = std::move(name);
}

std::string_view CollisionLayers::Name(int layer) const {
    return layer >= 0 && layer < kCount ? std::string_view(names[layer]) : std::string_view();
}

int CollisionLayers::ByName(std::string_view name) const {
    for (int i = 0; i < kCount; ++i) {
        // Unnamed layers hold empty names, which an empty search must not match. Of equal names
        // the lowest layer wins.
        if (!name.empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::uint32_t CollisionLayers::Mask(std::initializer_list<std::string_view> list) const {
    std::uint32_t mask = 0;
    for (std::string_view name : list) {
        if (int layer = ByName(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

void CollisionLayers::IgnoreCollision(int a, int b, bool ignore) {
    // Both lookups throw on a bad layer before any bit changes, so the matrix stays symmetric.
    std::uint32_t& ab = rows.at(a);
    std::uint32_t& ba = rows.at(b);
    if (ignore) {
        ab &= ~(1u << b);
        ba &= ~(1u << a);
    } else {
        ab |= 1u << b;
        ba |= 1u << a;
    }
}

bool CollisionLayers::Collides(int a, int b) const {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) {
        return false;
    }
    return (rows[a] >> b) & 1u;
}

}  // namespace engine
