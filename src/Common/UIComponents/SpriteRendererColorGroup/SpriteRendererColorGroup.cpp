/*
 * Pushes the group's current colour each frame to the items found below it, searching afresh so
 * that items added later are tinted too.
 */
#include "Common/UIComponents/SpriteRendererColorGroup/SpriteRendererColorGroup.h"

#include "Common/UIComponents/SpriteRendererColorGroup/SpriteRendererColorGroupItem.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {

void SpriteRendererColorGroup::OnLateUpdate() {
    for (SpriteRendererColorGroupItem* item :
         Owner().GetComponentsInChildren<SpriteRendererColorGroupItem>()) {
        if (item->IsActiveAndEnabled()) {
            item->UpdateColor(color);
        }
    }
}

}  // namespace Zavel::Common::UIComponents
