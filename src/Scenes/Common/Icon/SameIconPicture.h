#pragma once

#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Scenes::Common::Icon {

// Whether two items draw the same small icon: its template and pictures follow the item's type,
// id and icon parameter alone, never its quantity or name. A recycled row keeps an icon that
// already shows its new item instead of building it again.
inline bool SameIconPicture(const Zavel::Common::Network::Http::Protocol::Data::ItemData& a,
                            const Zavel::Common::Network::Http::Protocol::Data::ItemData& b) {
    return a.itemType == b.itemType && a.itemId == b.itemId && a.iconParam == b.iconParam;
}

}  // namespace Zavel::Scenes::Common::Icon
