#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {

// `dynamic_cast<T*>(component)`, remembered per dynamic type. The UI looks at every component
// of every node several times per frame, and a dynamic_cast that fails compares type names
// character by character; the offset from a component to its T part is the same for all
// objects of one dynamic type, so each type pays once (again only when two types share a
// slot of the table). Main thread only.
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
    static std::array<Known, 256> known{};
    const std::type_info* type = &typeid(*c);
    // type_info objects are static and aligned: the bits above the alignment pick the slot.
    Known& k = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
    if (k.type != type) {
        T* t = dynamic_cast<T*>(c);
        k = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA};
    }
    return k.offset == kNotA ? nullptr
                             : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k.offset);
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
