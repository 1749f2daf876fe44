#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/ChestItemDetailData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

// One reward of the list: its icon, count and obtained mark; a tap shows the item's dialog.
class UIStageRewardItem : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using ChestItemDetailData = Zavel::Common::Network::Http::Protocol::Data::ChestItemDetailData;

    void SetItemData(const ItemData& data, bool isGetItem,
                     Zavel::Common::Utility::LoadChecker* checker);
    // A chest drop: no obtained mark, and its drop rate as the dialog's sub text.
    void SetDropItemData(const ChestItemDetailData& chest,
                         Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemQtyText;
    engine::Ref<engine::Image> itemGetIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

    const std::optional<std::string>& ItemDescriptionSubText() const {
        return itemDescriptionSubText;
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void openItemDialog() const;

    ItemData itemData;
    std::optional<std::string> itemDescriptionSubText;
    bool isButtonBound = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
