/*
 * Switches components on and off, hands their tasks to the current Runtime and copies components
 * for CloneMap. Enabling goes through the Runtime, while disabling calls OnDisable from here; on
 * an inactive object only the flag changes.
 */
#include "engine/core/component.h"

#include <memory>
#include <stdexcept>

#include "engine/core/clone_map.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/tree_revision.h"
#include "engine/core/type_name.h"

namespace engine {

// Owner, cloner and the progress flags start at their defaults, so the copy is unattached.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    TreeRevision::Bump();
    if (!owner || !owner->ActiveInHierarchy()) {
        return;
    }
    Runtime& runtime = Runtime::Current();
    if (value) {
        runtime.activateComponent(*this);
    } else if (enableDelivered) {
        // Disabling keeps the tasks running; only deactivating the object stops them.
        enableDelivered = false;
        // Runs only if enableDelivered was set, and that flag is cleared first, so one setting of
        // it gives at most one OnDisable here.
        Guarded([this] { return TypeName() + ".OnDisable on '" + owner->Name() + "'"; },
                [this] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

std::string Component::TypeName() const {
    return TypeNameOf(typeid(*this));
}

TaskHandle Component::StartTask(Task task) {
    if (!owner || !owner->ActiveInHierarchy()) {
        Log::Error("a task cannot start on the inactive object '" + (owner ? owner->Name() : "") +
                   "'");
        return {};
    }
    return Runtime::Current().Tasks().Start(*this, std::move(task));
}

void Component::StopTask(TaskHandle handle) {
    Runtime::Current().Tasks().Stop(handle);
}

void Component::StopAllTasks() {
    Runtime::Current().Tasks().StopAllOf(*this);
}

Component* CloneMap::CopyComponent(const Component& original, SceneObject& owner) {
    if (!original.cloner) {
        throw std::logic_error("the component " + original.TypeName() + " cannot be copied");
    }
    std::unique_ptr<Component> copy = original.cloner(original);
    // The copy constructor leaves cloner null; without this line a copy could not be copied again.
    copy->cloner = original.cloner;
    return owner.attach(std::move(copy));
}

}  // namespace engine
