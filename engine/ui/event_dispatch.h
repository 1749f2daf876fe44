#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/component_cast.h"

namespace engine {

// Whether `object` carries an active, enabled component implementing Handler.
template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (ComponentAs<Handler>(c) && c->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The nearest object from `from` upwards that handles Handler, or null.
template <class Handler>
SceneObject* FindHandlerUpwards(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        if (HasHandler<Handler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls `call(handler)` on every active, enabled Handler of `target`. Each call is guarded:
// one that throws is logged and the others still run. Returns whether there was a handler.
template <class Handler, class Call>
bool Dispatch(SceneObject* target, Call&& call) {
    if (!target) {
        return false;
    }
    // Handlers may add or remove components; take the list first and skip the dead. The
    // first few stay on the stack, so an event on an ordinary object allocates nothing.
    constexpr std::size_t kOnStack = 8;
    std::array<Ref<Component>, kOnStack> first;
    std::vector<Ref<Component>> rest;
    std::size_t count = 0;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (!ComponentAs<Handler>(c)) {
            continue;
        }
        if (count < kOnStack) {
            first[count] = c;
        } else {
            rest.emplace_back(c);
        }
        ++count;
    }
    bool handled = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = (i < kOnStack ? first[i] : rest[i - kOnStack]).Get();
        if (!c || !c->IsActiveAndEnabled()) {
            continue;
        }
        handled = true;
        Guarded([c] { return c->TypeName() + " pointer event on '" + c->Owner().Name() + "'"; },
                [&] { call(*ComponentAs<Handler>(c)); });
    }
    return handled;
}

// Dispatches to the nearest handler from `from` upwards; returns the object that took it.
template <class Handler, class Call>
SceneObject* DispatchUpwards(SceneObject* from, Call&& call) {
    SceneObject* target = FindHandlerUpwards<Handler>(from);
    Dispatch<Handler>(target, call);
    return target;
}

}  // namespace engine
