#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name, and which pairs of layers collide: a symmetric matrix, all
// pairs colliding until told otherwise. Layer 0 is "Default".
class CollisionLayers {
public:
    static constexpr int kCount = 32;

    CollisionLayers();

    void SetName(int layer, std::string name);  // throws std::out_of_range past 31
    std::string_view Name(int layer) const;     // empty for an unnamed or unknown layer
    int ByName(std::string_view name) const;    // -1 when no layer has that name
    // The mask of the named layers; unknown names add nothing.
    std::uint32_t Mask(std::initializer_list<std::string_view> names) const;

    void IgnoreCollision(int a, int b, bool ignore = true);
    bool Collides(int a, int b) const;
    std::uint32_t CollisionMask(int layer) const { return rows.at(layer); }

private:
    std::array<std::string, kCount> names;
    std::array<std::uint32_t, kCount> rows;
};

}  // namespace engine
