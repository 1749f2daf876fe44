#include "Scenes/Gacha/Machine/CharaGachaMachine.h"

#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::Gacha::Machine {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

std::string CharaGachaMachine::performanceTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime);
}

std::string CharaGachaMachine::resultTemplate() const {
    return AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult);
}

}  // namespace Zavel::Scenes::Gacha::Machine
