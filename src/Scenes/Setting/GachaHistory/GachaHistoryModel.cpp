/*
 * Turns one received history record into the values a row displays, with defaults for an absent
 * item or time so that readers need no check for them.
 */
#include "Scenes/Setting/GachaHistory/GachaHistoryModel.h"

#include <array>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Setting::GachaHistory {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

// The source is copied only when the flag is true, so the flag and a filled ConversionSource go
// together.
GachaHistoryModel::GachaHistoryModel(
    const Zavel::Common::Network::Http::Protocol::Data::GachaHistoryData& data)
    : AcquiredItem(data.acquiredItem.value_or(ItemData{})),
      RegistTime(data.registdt.value_or(Zavel::Common::Utility::DateTime{})),
      IsExistsConversionSource(data.convSrcItem && data.convSrcItem->qty > 0) {
    if (IsExistsConversionSource) {
        ConversionSource = data.convSrcItem;
    }
}

std::string GachaHistoryModel::GetItemQtyString() const {
    return engine::Format(Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                              "G_common_format_qty_x"),
                          AcquiredItem.qty);
}

// Decided by the type alone: an item that is no card shows its quantity even when it is 1.
bool GachaHistoryModel::IsDisplayQty() const {
    return AcquiredItem.itemType != ItemType::chara_card &&
           AcquiredItem.itemType != ItemType::scene_card;
}

}  // namespace Zavel::Scenes::Setting::GachaHistory
