/*
 * Looks sorting layers up, by name or id, in one fixed table. The Find functions scan it and
 * return null on a miss; ById and ByName build on them and throw RenderError instead. The table
 * lives for the whole run, so the pointers, references and span handed out stay valid.
 */
#include "engine/render/sorting_layers.h"

#include <array>
#include <string>

#include "engine/render/render_error.h"

namespace engine {
namespace {
// Each position must equal the row's index. Sorting compares positions, not ids: ForegroundBack1,
// id 1170887237, has position 5 and so sorts before ForegroundBack2, id 7, position 6.
constexpr std::array<SortingLayer, 16> kLayers{{
    {"Background", 1, 0},
    {"MidgroundBack1", 2, 1},
    {"Midground", 3, 2},
    {"MidgroundFront1", 4, 3},
    {"Default", SortingLayers::kDefaultId, 4},
    // Skill masks reach from Default order 0 to this layer's order 0: all of Default in front
    // of the board's base.
    {"ForegroundBack1", 1170887237, 5},
    {"ForegroundBack2", 7, 6},
    {"Foreground", 8, 7},
    {"ForegroundFront1", 9, 8},
    {"ForegroundFront2", 10, 9},
    {"Popup", 11, 10},
    {"PopupFront", 12, 11},
    {"Error", 13, 12},
    {"Loading", 14, 13},
    {"LoadingError", 15, 14},
    {"TouchStopper", 16, 15},
}};
}  // namespace

std::span<const SortingLayer> SortingLayers::All() {
    return kLayers;
}

// The match is exact, case included.
const SortingLayer* SortingLayers::FindByName(std::string_view name) {
    for (const SortingLayer& layer : kLayers) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

const SortingLayer* SortingLayers::FindById(int id) {
    for (const SortingLayer& layer : kLayers) {
        if (layer.id == id) {
            return &layer;
        }
    }
    return nullptr;
}

const SortingLayer& SortingLayers::ById(int id) {
    if (const SortingLayer* layer = FindById(id)) {
        return *layer;
    }
    throw RenderError("there is no sorting layer with the id " + std::to_string(id));
}

const SortingLayer& SortingLayers::ByName(std::string_view name) {
    if (const SortingLayer* layer = FindByName(name)) {
        return *layer;
    }
    throw RenderError("there is no sorting layer named '" + std::string(name) + "'");
}

}  // namespace engine
