/*
 * Declares a row that sets a holding before a trade beside the same holding after it; it only
 * displays, and Init must be given both amounts.
 */
#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Shop {

// One before/after row of the trade confirmation: a holding and what the trade leaves of it.
class UITradeItemQtyDetails : public engine::Component {
public:
    // The numbers shown come from the two quantities, not from itemData, which goes to the icons.
    // The name is a message id, not the text itself.
    void Init(const Zavel::Common::Network::Http::Protocol::Data::ItemData& itemData,
              const char* itemNameId, std::int64_t fromItemQty, std::int64_t toItemQty,
              Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemNameText;
    engine::Ref<engine::Image> fromItemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fromItemQtyText;
    engine::Ref<engine::Image> toItemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> toItemQtyText;

protected:
    // Each reference above needs its remap here, so that a cloned row writes to its own texts and
    // icons.
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Shop
