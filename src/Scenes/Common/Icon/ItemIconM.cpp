/*
 * Loads the medium picture instead of the small one, with the base class's logging and callback
 * handling.
 */
#include "Scenes/Common/Icon/ItemIconM.h"

#include <utility>

namespace Zavel::Scenes::Common::Icon {

void ItemIconM::UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                           std::function<void()> callback) {
    loadIconSprite(IconType::M, itemData, checker, std::move(callback));
}

}  // namespace Zavel::Scenes::Common::Icon
