/*
 * Loads a template per play icon, places and initializes the icons, and hands the new ones on for
 * their reveal. Two levels of counting are at work: the `own` checker counts the template loads,
 * and when it runs empty it calls `finish`, which ends the single hold on the caller's checker.
 * The area size and the reveal list are built from the icons that have arrived, so both should be
 * asked for after the load has finished.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIconManager.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"

namespace Zavel::Scenes::AreaMap {

AreaMapPlayIconManager::AreaMapPlayIconManager(engine::SceneObject& layer) {
    shared->layer = &layer;
}

void AreaMapPlayIconManager::LoadResources(const std::optional<IconList>& playIconList,
                                           const std::string& currentCharaCardId,
                                           AreaMapScroll* scroller,
                                           Zavel::Common::Utility::LoadChecker* loadChecker,
                                           std::function<void()> onLoadFinish) {
    auto finish = HoldUntilLoaded(loadChecker, std::move(onLoadFinish));
    if (!playIconList || playIconList->empty()) {
        // An empty or absent list starts no load that could end the hold later, so it is ended
        // here.
        finish();
        return;
    }
    shared->scroller = scroller;
    shared->own.SetOnAllFinish(finish);
    // One hold of its own while the loads start, so the action runs once, after the last.
    shared->own.LoadStart();
    for (const auto& entry : *playIconList) {
        using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapPlayIconIdLoader;
        AreaMapPlayIconIdLoader::LoadAreaMapPlayIconTemplate(
            entry.playIconId, &shared->own,
            [state = shared, entry,
             currentCharaCardId](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                engine::SceneObject* made = PlaceUnderLayer(state->layer, asset);
                // An entry for which nothing was placed is left out; the other icons go on.
                if (!made) {
                    return;
                }
                auto* icon = made->AddComponent<AreaMapPlayIcon>();
                icon->Initialize(entry, currentCharaCardId);
                state->icons.emplace_back(icon);
            });
    }
    // With two icons the count is three here at most; dropping this hold leaves the templates
    // still on their way, or runs `finish` within the call if none are.
    shared->own.LoadFinish();
}

engine::Rect AreaMapPlayIconManager::CalculateAreaSize() const {
    // The filter passes new icons too, so the area already has room for them before their reveal.
    return SpanWithOrigin(shared->icons, [](const AreaMapPlayIcon&) { return true; });
}

std::vector<engine::Ref<AreaMapPlayIcon>> AreaMapPlayIconManager::makePlayNewOpenList() const {
    return NewOpenOnes(shared->icons,
                       [](const AreaMapPlayIcon& icon) { return icon.PlayIconData().isNewOpen; });
}

engine::Task AreaMapPlayIconManager::PlayNewOpen(
    std::vector<engine::Ref<AreaMapPlayIcon>> playList) {
    return OpenEachInView(shared->scroller, std::move(playList));
}

}  // namespace Zavel::Scenes::AreaMap
