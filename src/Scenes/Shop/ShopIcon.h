#pragma once

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Shop {

// The small icon of `item` fitted into `holder`, an image that only marks the place: it is
// switched off and the icon scaled on each axis to its size.
void PlaceShopIcon(const engine::Ref<engine::Image>& holder,
                   const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                   Zavel::Common::Utility::LoadChecker* checker);

}  // namespace Zavel::Scenes::Shop
