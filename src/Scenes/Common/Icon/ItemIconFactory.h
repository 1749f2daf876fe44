#pragma once

#include <functional>

#include "Scenes/Common/Icon/ItemIcon.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Icon {

// Turns an item into a ready icon object. The icon arrives without a parent, only after all its
// pictures have reported, or as null when no template fits; `checker` (may be null) stays busy
// from the call until after `onCreated`. A size other than S and M never calls back.
class ItemIconFactory {
public:
    using OnCreated = std::function<void(engine::SceneObject*)>;

    static void CreateIcon(ItemIcon::IconType iconType, const ItemIcon::ItemData& itemData,
                           ItemIcon::LoadChecker* checker, OnCreated onCreated);
};

}  // namespace Zavel::Scenes::Common::Icon
