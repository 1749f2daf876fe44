/*
 * Checks the rarity's range before it is used directly as the table's index: 3 reads entry 3,
 * while 0 and 6 are logged and give white.
 */
#include "Scenes/Common/SceneCard/SceneCardFontColorUtility.h"

#include <string>

#include "Scenes/Common/ColorConstants.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::SceneCard {

engine::Color GetFontColor(int rarity) {
    if (rarity < 1 || rarity > 5) {
        engine::Log::Error("wrong scene card rarity. [rarity=" + std::to_string(rarity) + "]");
        return engine::Color{1, 1, 1, 1};
    }
    return ColorConstants::FontColorOfEachSceneCardRarity[rarity];
}

}  // namespace Zavel::Scenes::Common::SceneCard
