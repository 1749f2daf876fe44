/*
 * Starts one mascot load per entry of the server's list, in list order, handing the caller's load
 * checker on to each. During the introduction, without a list or without a layer, no load starts
 * and the checker stays untouched.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFuboManager.h"

#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFubo.h"

namespace Zavel::Scenes::AreaMap {

AreaMapFuboManager::AreaMapFuboManager(engine::SceneObject& layer) : layer(&layer) {}

void AreaMapFuboManager::LoadResources(const std::optional<FuboList>& fuboList,
                                       bool hasIntroduction,
                                       Zavel::Common::Utility::LoadChecker& loadChecker) {
    if (hasIntroduction || !fuboList || !layer) {
        return;
    }
    for (const auto& fuboData : *fuboList) {
        AreaMapFubo::Create(*layer, fuboData, loadChecker);
    }
}

}  // namespace Zavel::Scenes::AreaMap
