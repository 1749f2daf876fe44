/*
 * Places a road-name sign for each normal map whose template loads, and keeps the signs by map id
 * so that an icon's opening can reveal the matching one. LoadResources fills the map as templates
 * arrive; ShowNewOpen looks a sign up in it. The callbacks share ownership of that map, so a late
 * template does not depend on the manager still existing.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/RoadName/AreaMapRoadName.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"
#include "engine/assets/object_template_asset.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::AreaMap {

using Zavel::Common::Network::Http::Protocol::Data::StageMapType;

void AreaMapRoadName::Initialized(bool isNewOpen) {
    if (isNewOpen) {
        Owner().SetActive(false);
    }
}

void AreaMapRoadName::Show() {
    Owner().SetActive(true);
}

AreaMapRoadNameManager::AreaMapRoadNameManager(engine::SceneObject& layer) {
    shared->layer = &layer;
}

void AreaMapRoadNameManager::LoadResources(const std::optional<IconList>& stageMapIconList,
                                           Zavel::Common::Utility::LoadChecker* loadChecker) {
    if (!stageMapIconList) {
        return;
    }
    for (const auto& entry : *stageMapIconList) {
        // Entries of other map types get no load and no map entry, so ShowNewOpen does nothing for
        // their ids.
        if (entry.stageMapType != StageMapType::normal) {
            continue;
        }
        Zavel::Common::AssetBundle::AssetBundleLoader::LoadAsync<engine::ObjectTemplateAsset>(
            engine::Format(path, entry.stageMapId), loadChecker,
            [state = shared, entry](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                engine::SceneObject* made = PlaceUnderLayer(state->layer, asset);
                if (!made) {
                    return;
                }
                auto* sign = made->AddComponent<AreaMapRoadName>();
                sign->Initialized(entry.isNewOpen);
                // If an id comes twice, the sign that arrives last is the one ShowNewOpen finds.
                state->areaMapRoadNameMap[entry.stageMapId] = sign;
            });
    }
}

// Call this after the loads have ended. For a sign that has not arrived it does nothing and
// remembers nothing, so a new map's sign arriving later would still start hidden.
void AreaMapRoadNameManager::ShowNewOpen(const std::string& stageMapId) {
    const auto found = shared->areaMapRoadNameMap.find(stageMapId);
    if (found != shared->areaMapRoadNameMap.end() && found->second) {
        found->second->Show();
    }
}

}  // namespace Zavel::Scenes::AreaMap
