/*
 * Supplies the two template paths this kind of machine needs and passes the lottery answer to the
 * result component on the made screen. Loading, fading and the order of the screens stay with the
 * base machine, which calls these overrides.
 */
#include "Scenes/Gacha/Machine/SceneGachaMachine.h"

#include <utility>

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Result/UISceneGachaResult.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Machine {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

std::string SceneGachaMachine::performanceTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime);
}

std::string SceneGachaMachine::resultTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneResult);
}

bool SceneGachaMachine::initializeResult(engine::SceneObject& made, const Response& res,
                                         const Data::GachaInfo& gachaInfo,
                                         Zavel::Common::Utility::LoadChecker* loadChecker,
                                         PlayHandler pressPlayButtonHandler,
                                         std::function<void(const std::string&)> leaveFor) {
    auto* result = made.GetComponent<Result::UISceneGachaResult>();
    // Tested before either handler is moved, so a false return leaves nothing half set up.
    if (!result) {
        return false;
    }
    // Both handlers are given away here and must not be used after this call.
    result->Initialize(res, gachaInfo, loadChecker, std::move(pressPlayButtonHandler),
                       std::move(leaveFor));
    return true;
}

}  // namespace Zavel::Scenes::Gacha::Machine
