/*
 * Fills one before/after row with amounts the caller has worked out and points a cloned row at its
 * own children.
 */
#include "Scenes/Shop/UITradeItemQtyDetails.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Shop/ShopIcon.h"

namespace Zavel::Scenes::Shop {

void UITradeItemQtyDetails::Init(
    const Zavel::Common::Network::Http::Protocol::Data::ItemData& itemData, const char* itemNameId,
    std::int64_t fromItemQty, std::int64_t toItemQty,
    Zavel::Common::Utility::LoadChecker* checker) {
    itemNameText->SetTextFromMessageMasterId(itemNameId);
    // Both sides show the same item, so one itemData serves both icons; only the numbers differ.
    PlaceShopIcon(fromItemIconImage, itemData, checker);
    PlaceShopIcon(toItemIconImage, itemData, checker);
    // Plain digits without grouping: 12000 stays 12000, unlike the prices in the trade list.
    fromItemQtyText->SetText(std::to_string(fromItemQty));
    toItemQtyText->SetText(std::to_string(toItemQty));
}

void UITradeItemQtyDetails::OnCloned(const engine::CloneMap& map) {
    itemNameText = map.Remap(itemNameText);
    fromItemIconImage = map.Remap(fromItemIconImage);
    fromItemQtyText = map.Remap(fromItemQtyText);
    toItemIconImage = map.Remap(toItemIconImage);
    toItemQtyText = map.Remap(toItemQtyText);
}

}  // namespace Zavel::Scenes::Shop
