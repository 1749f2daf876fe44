#pragma once

#include <functional>
#include <string>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Popup {

// Loads a popup's template and instantiates it; `fill` then gets the popup. A template without
// the popup's component is reported under `what`, and nothing stays on screen.
void OpenFromTemplate(const std::string& path, const char* what,
                      std::function<engine::Component*(engine::SceneObject&)> find,
                      std::function<void(engine::Component&)> fill);

template <class T>
void OpenFromTemplate(const std::string& path, const char* what, std::function<void(T&)> fill) {
    OpenFromTemplate(
        path, what, [](engine::SceneObject& root) { return root.GetComponent<T>(); },
        [fill = std::move(fill)](engine::Component& popup) { fill(static_cast<T&>(popup)); });
}

}  // namespace Zavel::Scenes::Common::Popup
