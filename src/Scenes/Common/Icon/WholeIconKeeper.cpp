#include "Scenes/Common/Icon/WholeIconKeeper.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Icon {

WholeIconKeeper& WholeIconKeeper::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("WholeIconKeeper");
    // The loads live across scene changes; the count they report to must too.
    object->KeepAcrossScenes();
    return *object->AddComponent<WholeIconKeeper>();
}

void WholeIconKeeper::Release() {
    engine::SceneObject::Destroy(&Owner());
}

}  // namespace Zavel::Scenes::Common::Icon
