/*
 * Searches a scene tree depth first with an explicit stack, the last child before its earlier
 * siblings, and gives null when no name matches.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game {

// The first object of that name below `under` (every loaded root when null).
inline engine::SceneObject* FindBelow(engine::SceneObject* under, std::string_view name) {
    std::vector<engine::SceneObject*> open;
    if (under) {
        open.push_back(under);
    } else {
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            open.push_back(root);
        }
    }
    // The start object is tested too, so a search for its own name returns it at once.
    while (!open.empty()) {
        engine::SceneObject* object = open.back();
        open.pop_back();
        if (object->Name() == name) {
            return object;
        }
        for (std::size_t i = 0; i < object->ChildCount(); ++i) {
            open.push_back(object->Child(i));
        }
    }
    return nullptr;
}

}  // namespace Zavel::Scenes::Game
