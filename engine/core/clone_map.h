#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

class Component;
class SceneObject;

// Original → copy pairs of one Instantiate of a live object. A copied component
// that holds references into its own tree remaps them in OnCloned:
//   target = map.Remap(target);
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }

    // The copy of what `ref` names when it lies inside the copied tree, else `ref` itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        auto it = copies.find(target);
        return it == copies.end() ? ref : Ref<T>(static_cast<T*>(it->second));
    }

    // Copies one component onto `owner`; throws when its type cannot be copied.
    static Component* CopyComponent(const Component& original, SceneObject& owner);

private:
    std::unordered_map<const Object*, Object*> copies;
};

}  // namespace engine
