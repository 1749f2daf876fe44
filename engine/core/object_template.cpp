/*
 * Keeps builders by resource path; Instantiate looks one up, lets it build under the runtime's
 * template holder, then moves the finished tree to its parent.
 */
#include "engine/core/object_template.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {

void TemplateRegistry::Register(std::string path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    builders[std::move(path)] = std::move(builder);
}

bool TemplateRegistry::Has(std::string_view path) const {
    return builders.contains(path);
}

SceneObject* TemplateRegistry::Instantiate(std::string_view path, SceneObject* parent,
                                           bool keepWorldPlacement) const {
    auto it = builders.find(path);
    if (it == builders.end()) {
        throw std::out_of_range("no object template at '" + std::string(path) + "'");
    }
    SceneObject* object = it->second(Runtime::Current().TemplateHolder());
    // Must come before SetParent, which would be called through the null pointer.
    if (!object) {
        throw std::runtime_error("the object template at '" + std::string(path) +
                                 "' built nothing");
    }
    object->SetParent(parent, keepWorldPlacement);
    return object;
}

}  // namespace engine
