/*
 * Loads an icon template for each normal map, turns the arrivals into icons and then serves the
 * layout, focus and opening requests from the list they fill. What the loads need sits in
 * `shared`, which their callbacks hold as well, so an arrival does not depend on the manager still
 * being there. The size, focus and new-open queries see just the icons made so far, so they are
 * meant to follow `onLoadFinish`. The scene owns the icon objects; the list refers to them and its
 * entries can turn null.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIconManager.h"

#include <algorithm>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"

namespace Zavel::Scenes::AreaMap {

using Zavel::Common::Network::Http::Protocol::Data::StageMapType;

AreaMapStageMapIconManager::AreaMapStageMapIconManager(engine::SceneObject& layer) {
    shared->layer = &layer;
}

void AreaMapStageMapIconManager::LoadResources(
    const std::optional<IconList>& stageMapIconList, const std::string& newStageMapId,
    const std::string& lastPlayedStageMapId, const std::string& currentCharaCardId,
    const std::string& profileIconId, AreaMapScroll* scroller,
    Zavel::Common::Utility::LoadChecker* loadChecker, std::function<void()> onLoadFinish) {
    // The hold on the caller's checker begins here, before the early return, so both ways out end
    // it through the same `finish`.
    auto finish = HoldUntilLoaded(loadChecker, std::move(onLoadFinish));
    const bool anyNormal =
        stageMapIconList &&
        std::any_of(stageMapIconList->begin(), stageMapIconList->end(),
                    [](const auto& entry) { return entry.stageMapType == StageMapType::normal; });
    if (!anyNormal) {
        finish();
        return;
    }
    shared->scroller = scroller;
    // Set before the first load starts, so that an arrival within the call already finds the
    // action in place.
    shared->own.SetOnAllFinish(finish);
    // One hold of its own while the loads start, so the action runs once, after the last.
    shared->own.LoadStart();
    // With two templates that arrive at once, the count goes 1, 2, 1, 2, 1 and reaches 0 at the
    // LoadFinish after the loop. Without the extra hold it would reach 0 after the first template.
    for (const auto& entry : *stageMapIconList) {
        if (entry.stageMapType != StageMapType::normal) {
            continue;
        }
        using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
        // The callback owns copies of the entry and the ids, and compares the ids now, because the
        // caller's strings may be gone when the template arrives.
        StageMapIdLoader::LoadStageMapIconTemplate(
            entry.stageMapId, &shared->own,
            [state = shared, entry, latest = entry.stageMapId == newStageMapId,
             lastPlayed = entry.stageMapId == lastPlayedStageMapId, currentCharaCardId,
             profileIconId](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                // Null means a missing template or a layer that has gone; that map gets no icon
                // and the other maps go on loading.
                engine::SceneObject* made = PlaceUnderLayer(state->layer, asset);
                if (!made) {
                    return;
                }
                auto* icon = made->AddComponent<AreaMapStageMapIcon>();
                icon->Initialize(entry, latest, lastPlayed, currentCharaCardId, profileIconId);
                state->icons.emplace_back(icon);
            });
    }
    shared->own.LoadFinish();
}

engine::Rect AreaMapStageMapIconManager::CalculateAreaSize() const {
    // Takes in icons that are still hidden for their opening. Icons at (120, -40) and (-30, 60)
    // give x -30, y -40, width 150 and height 100.
    return SpanWithOrigin(shared->icons, [](const AreaMapStageMapIcon&) { return true; });
}

std::vector<engine::Ref<AreaMapStageMapIcon>> AreaMapStageMapIconManager::makePlayNewOpenList()
    const {
    // The flag comes from the answer and opening an icon does not clear it, so a later call lists
    // the same icons again.
    return NewOpenOnes(shared->icons, [](const AreaMapStageMapIcon& icon) {
        return icon.StageMapIconData().isNewOpen;
    });
}

engine::Task AreaMapStageMapIconManager::PlayNewOpen(
    std::vector<engine::Ref<AreaMapStageMapIcon>> playList,
    std::function<void(const std::string&)> onShowRoadName) {
    // The list and the callback move into the task and the scroller is passed by value, so the
    // running task does not refer back to this manager.
    return OpenEachInView(shared->scroller, std::move(playList), std::move(onShowRoadName));
}

engine::Task AreaMapStageMapIconManager::LatestStageMapFocus() {
    const auto& icons = shared->icons;
    // Entries are tested for null first, as an icon may have been destroyed since it was listed.
    // The iterator is not used after the await, so the list may change during the scroll.
    const auto latest = std::find_if(icons.begin(), icons.end(),
                                     [](const auto& icon) { return icon && icon->IsLatest(); });
    if (latest != icons.end()) {
        co_await ScrollToObject(shared->scroller, &(*latest)->Owner(), 1.0f);
    }
}

engine::Task AreaMapStageMapIconManager::LastPlayedFocus() {
    const auto& icons = shared->icons;
    const auto last = std::find_if(icons.begin(), icons.end(),
                                   [](const auto& icon) { return icon && icon->IsLastPlayed(); });
    if (last != icons.end()) {
        // A duration of zero makes this a jump; when no icon matches, the view stays where it is.
        co_await ScrollToObject(shared->scroller, &(*last)->Owner(), 0.0f);
    }
}

}  // namespace Zavel::Scenes::AreaMap
