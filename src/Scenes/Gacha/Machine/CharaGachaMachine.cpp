/*
 * Supplies the chara side of a draw: the two template paths and the setup of the result screen,
 * which GachaMachine::PlayGachaResultPerformance calls for at the right moments. It holds no state
 * of its own.
 */
#include "Scenes/Gacha/Machine/CharaGachaMachine.h"

#include <utility>

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Result/UICharaGachaResult.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Machine {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

std::string CharaGachaMachine::performanceTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime);
}

std::string CharaGachaMachine::resultTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult);
}

bool CharaGachaMachine::initializeResult(engine::SceneObject& made, const Response& res,
                                         const Data::GachaInfo& gachaInfo,
                                         Zavel::Common::Utility::LoadChecker* loadChecker,
                                         PlayHandler pressPlayButtonHandler,
                                         // Left only by its footer's back button.
                                         std::function<void(const std::string&)> /*leaveFor*/) {
    auto* result = made.GetComponent<Result::UICharaGachaResult>();
    // The template's root must carry a UICharaGachaResult. Returning false makes the caller
    // destroy the object and count the draw's loading as failed, which leads back to the main
    // view.
    if (!result) {
        return false;
    }
    result->Initialize(res, gachaInfo, loadChecker, std::move(pressPlayButtonHandler));
    return true;
}

}  // namespace Zavel::Scenes::Gacha::Machine
