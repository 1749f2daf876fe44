#include "Scenes/Gacha/Machine/SceneGachaMachine.h"

#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::Gacha::Machine {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

std::string SceneGachaMachine::performanceTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime);
}

std::string SceneGachaMachine::resultTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneResult);
}

}  // namespace Zavel::Scenes::Gacha::Machine
