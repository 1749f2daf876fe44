#pragma once

#include <span>
#include <string_view>

namespace engine {

// A drawing layer: layers draw in their declared order, back to front.
struct SortingLayer {
    std::string_view name;
    int id;
    int position;  // index in the declared order
};

// The game's 16 sorting layers, Background (back) to TouchStopper (front).
// Ids are stable across builds: Default is 0, the layer in front of Default carries the id
// 1170887237 that skill masks name as their front bound, the others count up in order
// (Background 1 … MidgroundFront1 4, ForegroundBack2 7 … TouchStopper 16).
class SortingLayers {
public:
    static constexpr int kDefaultId = 0;

    static std::span<const SortingLayer> All();
    // Null when no layer has that name or id.
    static const SortingLayer* FindByName(std::string_view name);
    static const SortingLayer* FindById(int id);
    // Throws RenderError for an unknown id.
    static const SortingLayer& ById(int id);
    static const SortingLayer& ByName(std::string_view name);
};

}  // namespace engine
