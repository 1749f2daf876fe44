#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/GachaHistoryData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Scenes::Setting::GachaHistory {

// One row of the gacha history: what a draw gave, when, and what it was converted from.
struct GachaHistoryModel : Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    explicit GachaHistoryModel(
        const Zavel::Common::Network::Http::Protocol::Data::GachaHistoryData& data);

    // "G_common_format_qty_x" with the quantity.
    std::string GetItemQtyString() const;
    // Cards come one at a time: no quantity for them.
    bool IsDisplayQty() const;

    ItemData AcquiredItem;
    Zavel::Common::Utility::DateTime RegistTime;
    // A source of quantity 0 counts as none.
    bool IsExistsConversionSource = false;
    std::optional<ItemData> ConversionSource;
};

}  // namespace Zavel::Scenes::Setting::GachaHistory
