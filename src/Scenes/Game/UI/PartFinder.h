#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::UI {

// Looks a widget's parts up below one of its objects and reports what is missing to the
// widget, which then leaves itself off.
struct PartFinder {
    std::function<engine::SceneObject*(std::string_view path)> find;
    std::function<void(std::string_view what)> missing;

    template <class T>
    T* Part(std::string_view path) const {
        engine::SceneObject* o = find(path);
        T* component = o ? o->GetComponent<T>() : nullptr;
        if (o && !component) {
            missing(path);
        }
        return component;
    }
    // The finder of the object at `prefix` below this one's.
    PartFinder Below(std::string prefix) const {
        return {[find = find, prefix](std::string_view path) {
                    return find(path.empty() ? prefix : prefix + "/" + std::string(path));
                },
                missing};
    }
};

}  // namespace Zavel::Scenes::Game::UI
