/*
 * Swaps the icon shown in a holder: hides the placeholder image, clears its children and has the
 * factory deliver a new icon to fit.
 */
#include "Scenes/Shop/ShopIcon.h"

#include <cstddef>

#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Shop {

using Scenes::Common::Icon::ItemIcon;

void PlaceShopIcon(const engine::Ref<engine::Image>& holder,
                   const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                   Zavel::Common::Utility::LoadChecker* checker) {
    holder->SetEnabled(false);
    // A reused row shows only its new icon.
    for (std::size_t i = holder->Owner().ChildCount(); i > 0; --i) {
        // Going from the last child down keeps the remaining indices right even if a destroyed
        // child leaves the list at once: three children go as 2, 1, 0.
        engine::SceneObject::Destroy(holder->Owner().Child(i - 1));
    }
    Scenes::Common::Icon::ItemIconFactory::CreateIcon(
        ItemIcon::IconType::S, item, checker, [holder](engine::SceneObject* icon) {
            Scenes::Common::Icon::FitIconToHolder(holder, icon);
        });
}

}  // namespace Zavel::Scenes::Shop
