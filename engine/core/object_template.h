#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// Builds a template's object tree under `parent` and returns its root. Builders run
// under an inactive holder, so no hook fires until the finished tree is moved to its
// place: every component and child exists before the first creation hook runs.
using TemplateBuilder = std::function<SceneObject*(SceneObject& parent)>;

// Object templates by resource path ("InBuild/Common/ZavelAppController").
class TemplateRegistry {
public:
    void Register(std::string path, TemplateBuilder builder);
    bool Has(std::string_view path) const;

    // A new object from the template under `parent` (a root when null). Without
    // keepWorldPlacement the template root's local placement is kept; with it, that
    // placement is taken as the world placement. Throws for an unknown path.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr,
                             bool keepWorldPlacement = false) const;
    template <class T>
    T* Instantiate(std::string_view path, SceneObject* parent = nullptr,
                   bool keepWorldPlacement = false) const;

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders;
};

}  // namespace engine

#include "engine/core/scene_object.h"

template <class T>
T* engine::TemplateRegistry::Instantiate(std::string_view path, SceneObject* parent,
                                         bool keepWorldPlacement) const {
    SceneObject* object = Instantiate(path, parent, keepWorldPlacement);
    return object ? object->GetComponent<T>() : nullptr;
}
