/*
 * Delivers a plug-in's message by object name: it searches the loaded roots for the object,
 * collects its receiving components and calls them in turn.
 */
#include "engine/billing/platform_message.h"

#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

SceneObject* FindActive(SceneObject& object, std::string_view name) {
    // An inactive object ends the search of its whole subtree, so nothing beneath it is visited.
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindActive(*object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

bool SendPlatformMessage(std::string_view objectName, std::string_view method,
                         std::string_view text) {
    SceneObject* target = nullptr;
    for (SceneObject* root : SceneObject::LoadedRoots()) {
        if ((target = FindActive(*root, objectName))) {
            break;
        }
    }
    // The first object with the name is final. If it has no receiver, the message is dropped, even
    // when a later object of the same name has one.
    std::vector<PlatformMessageReceiver*> receivers;
    if (target) {
        receivers = target->GetComponents<PlatformMessageReceiver>();
    }
    if (receivers.empty()) {
        Log::Warning("platform message '" + std::string(method) + "': no active object '" +
                     std::string(objectName) + "' receives it");
        return false;
    }
    std::string where = "platform message '" + std::string(method) + "'";
    for (PlatformMessageReceiver* receiver : receivers) {
        Guarded(where, [&] { receiver->OnPlatformMessage(method, text); });
    }
    // True means receivers were found and called; it says nothing of how they handled the message.
    return true;
}

}  // namespace engine
