/*
 * Loads the templates of the listed buildings, turns each into an AreaMapBuilding as it arrives,
 * and answers questions about the collected set. The state lives in a shared block that the load
 * callbacks hold too, so a late template still finds valid storage. LoadResources comes first: the
 * area, the list of new buildings and the openings all read what it stored or what its loads have
 * added so far.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuildingManager.h"

#include <algorithm>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuilding.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"

namespace Zavel::Scenes::AreaMap {

using AreaMapBuildingStatus =
    Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapBuildingStatus;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapBuildingIdLoader;

AreaMapBuildingManager::AreaMapBuildingManager(engine::SceneObject& layer) {
    shared->layer = &layer;
}

void AreaMapBuildingManager::LoadResources(
    const std::optional<BuildingList>& buildingList, AreaMapScroll* scroller,
    Zavel::Common::Utility::LoadChecker* loadChecker,
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& soundChecker,
    std::function<void()> onLoadFinish) {
    shared->scroller = scroller;
    // Taken before the list is examined, so that an empty list and a finished load report through
    // the same function.
    auto finish = HoldUntilLoaded(loadChecker, std::move(onLoadFinish));
    if (!buildingList || buildingList->empty()) {
        finish();
        return;
    }
    // Set before the first load starts, so no completion can come ahead of it.
    shared->own.SetOnAllFinish(finish);
    // One hold of its own while the loads start, so the action runs once, after the last.
    shared->own.LoadStart();
    std::vector<std::string> sheets;
    for (const auto& entry : *buildingList) {
        // A new building counts as opened here: it gets the opened template at once and is hidden
        // by its own LoadResources.
        const bool isOpened = entry.areaMapBuildingStatus != AreaMapBuildingStatus::not_open;
        if (entry.areaMapBuildingStatus == AreaMapBuildingStatus::new_open) {
            sheets.push_back(
                AreaMapBuildingIdLoader::MakeBuildingNewOpenSeSheetName(entry.areaMapBuildingId));
        }
        AreaMapBuildingIdLoader::LoadBuildingTemplate(
            entry.areaMapBuildingId, isOpened, &shared->own,
            [state = shared, entry](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                engine::SceneObject* made = PlaceUnderLayer(state->layer, asset);
                if (!made) {
                    return;
                }
                auto* building = made->AddComponent<AreaMapBuilding>();
                building->LoadResources(entry);
                // Appended on arrival, so the order can differ from that of `buildingList`.
                state->buildings.emplace_back(building);
            });
    }
    // A missing opening sound only leaves the opening silent.
    Zavel::Common::Sounds::SoundManager::Instance()->LoadCueSheets(sheets, soundChecker, false);
    // Gives up the hold taken above. If the templates have already arrived, this call is what
    // triggers `finish`; otherwise the last of them does.
    shared->own.LoadFinish();
}

// Counts the buildings placed so far, so it gives the full area only once the loads have ended.
// New buildings are included although their image is still hidden.
engine::Rect AreaMapBuildingManager::CalculateAreaSize() const {
    return SpanWithOrigin(shared->buildings, [](const AreaMapBuilding& building) {
        return building.BuildingDta().areaMapBuildingStatus != AreaMapBuildingStatus::not_open;
    });
}

std::vector<engine::Ref<AreaMapBuilding>> AreaMapBuildingManager::makePlayNewOpenList() const {
    return NewOpenOnes(shared->buildings, [](const AreaMapBuilding& building) {
        return building.BuildingDta().areaMapBuildingStatus == AreaMapBuildingStatus::new_open;
    });
}

engine::Task AreaMapBuildingManager::PlayNewOpen(
    std::vector<engine::Ref<AreaMapBuilding>> playList) {
    // Uses the scroller stored by LoadResources, which therefore has to run first.
    return OpenEachInView(shared->scroller, std::move(playList));
}

}  // namespace Zavel::Scenes::AreaMap
