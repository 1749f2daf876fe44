#pragma once

#include "Scenes/Common/Icon/ItemIcon.h"

namespace Zavel::Scenes::Common::Icon {

// The medium icon of the gacha results: the item's medium picture.
class ItemIconM : public ItemIcon {
public:
    void UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                    std::function<void()> callback) override;
};

}  // namespace Zavel::Scenes::Common::Icon
