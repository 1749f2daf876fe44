#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {

// `dynamic_cast<T*>(component)`, remembered per dynamic type. The UI looks at every component
// of every node several times per frame, and a dynamic_cast that fails compares type names
// character by character; the offset from a component to its T part is the same for all
// objects of one dynamic type, so each type pays once. Main thread only.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) {
        return nullptr;
    }
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(*c);
    for (const Known& k : known) {
        if (k.type == type) {
            return k.offset == kNotA ? nullptr
                                     : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k.offset);
        }
    }
    T* t = dynamic_cast<T*>(c);
    known.push_back({type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA});
    return t;
}

// The first component of `object` that is a T (those waiting for their end-of-frame
// destruction included), or null.
template <class T>
T* FindComponent(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (T* t = ComponentAs<T>(object.ComponentAt(i))) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace engine
