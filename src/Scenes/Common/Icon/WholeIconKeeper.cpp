#include "Scenes/Common/Icon/WholeIconKeeper.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Icon {

namespace {

constexpr const char* kKeepersName = "WholeIconKeepers";

// The kept root of the running runtime's keepers, made on first use.
engine::SceneObject& keepers() {
    if (engine::SceneObject* found = engine::SceneObject::FindByPath(kKeepersName)) {
        return *found;
    }
    engine::SceneObject* created = engine::SceneObject::Create(kKeepersName);
    // The loads live across scene changes; the counts they report to must too.
    created->KeepAcrossScenes();
    return *created;
}

}  // namespace

WholeIconKeeper& WholeIconKeeper::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("WholeIconKeeper", &keepers());
    return *object->AddComponent<WholeIconKeeper>();
}

void WholeIconKeeper::Release() {
    engine::SceneObject::Destroy(&Owner());
}

}  // namespace Zavel::Scenes::Common::Icon
