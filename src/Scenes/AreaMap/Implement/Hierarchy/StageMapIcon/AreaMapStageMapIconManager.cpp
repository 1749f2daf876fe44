#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIconManager.h"

#include <algorithm>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/Common/ChromeLoads.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::AreaMap {

using Zavel::Common::Network::Http::Protocol::Data::StageMapType;

AreaMapStageMapIconManager::AreaMapStageMapIconManager(engine::SceneObject& layer) {
    shared->layer = &layer;
}

void AreaMapStageMapIconManager::LoadResources(const std::optional<IconList>& stageMapIconList,
                                               const std::string& newStageMapId,
                                               const std::string& lastPlayedStageMapId,
                                               const std::string& currentCharaCardId,
                                               const std::string& profileIconId,
                                               Zavel::Common::Utility::LoadChecker* loadChecker,
                                               std::function<void()> onLoadFinish) {
    if (loadChecker) {
        loadChecker->LoadStart();
    }
    auto finish = [loadChecker, onLoadFinish = std::move(onLoadFinish)] {
        if (onLoadFinish) {
            onLoadFinish();
        }
        if (loadChecker) {
            loadChecker->LoadFinish();
        }
    };
    const bool anyNormal =
        stageMapIconList &&
        std::any_of(stageMapIconList->begin(), stageMapIconList->end(),
                    [](const auto& entry) { return entry.stageMapType == StageMapType::normal; });
    if (!anyNormal) {
        finish();
        return;
    }
    shared->own.SetOnAllFinish(finish);
    // One hold of its own while the loads start, so the action runs once, after the last.
    shared->own.LoadStart();
    for (const auto& entry : *stageMapIconList) {
        if (entry.stageMapType != StageMapType::normal) {
            continue;
        }
        using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
        StageMapIdLoader::LoadStageMapIconTemplate(
            entry.stageMapId, &shared->own,
            [state = shared, entry, latest = entry.stageMapId == newStageMapId,
             lastPlayed = entry.stageMapId == lastPlayedStageMapId, currentCharaCardId,
             profileIconId](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                engine::SceneObject* made = Common::InstantiateTemplate(asset);
                if (!made) {
                    return;
                }
                if (!state->layer) {
                    engine::SceneObject::Destroy(made);
                    return;
                }
                made->SetParent(state->layer.Get(), false);
                auto* icon = made->AddComponent<AreaMapStageMapIcon>();
                icon->Initialize(entry, latest, lastPlayed, currentCharaCardId, profileIconId);
                state->icons.emplace_back(icon);
            });
    }
    shared->own.LoadFinish();
}

engine::Rect AreaMapStageMapIconManager::CalculateAreaSize() const {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const auto& icon : shared->icons) {
        if (!icon) {
            continue;
        }
        const engine::Vec2 at = engine::RectTransform::Of(icon->Owner()).AnchoredPosition();
        xMin = std::min(xMin, at.x);
        yMin = std::min(yMin, at.y);
        xMax = std::max(xMax, at.x);
        yMax = std::max(yMax, at.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

std::vector<engine::Ref<AreaMapStageMapIcon>> AreaMapStageMapIconManager::makePlayNewOpenList()
    const {
    std::vector<engine::Ref<AreaMapStageMapIcon>> list;
    for (const auto& icon : shared->icons) {
        if (icon && icon->StageMapIconData().isNewOpen) {
            list.push_back(icon);
        }
    }
    return list;
}

engine::Task AreaMapStageMapIconManager::PlayNewOpen(
    std::vector<engine::Ref<AreaMapStageMapIcon>> playList) {
    for (const auto& icon : playList) {
        if (icon) {
            co_await icon->PlayNewOpen();
        }
    }
}

}  // namespace Zavel::Scenes::AreaMap
