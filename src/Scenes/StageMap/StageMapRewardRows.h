#pragma once

#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::StageMap {

// The map popups' reward rows: a copy of `cloneBase` under `contentArea` for each item in list
// order, its "RewadrNameText" filled from `messageId` with the item's name and count, its small
// icon placed under "ItemIcon" when it arrives. The base itself is hidden.
std::vector<engine::Ref<engine::SceneObject>> AddRewardRows(
    engine::SceneObject& cloneBase, engine::SceneObject& contentArea,
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::ItemData>& items,
    std::string_view messageId);

}  // namespace Zavel::Scenes::StageMap
