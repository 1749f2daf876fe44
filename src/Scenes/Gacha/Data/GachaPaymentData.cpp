/*
 * Fixes the price and draw count of one payment choice in the constructor, then words that price
 * for the play button and the confirmation dialog. Both texts use itemQty, so they show the
 * reduced price when a multi was cut.
 */
#include "Scenes/Gacha/Data/GachaPaymentData.h"

#include <utility>

#include "Common/Master/MasterManager.h"
#include "Scenes/Gacha/Data/GachaPaidItemIds.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Gacha::Data {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

// itemQty and playCount are initialised from the member method, which therefore has to stay
// declared before them in the class.
GachaPaymentData::GachaPaymentData(GachaRecord gachaData, PaymentMethod paymentMethod,
                                   std::int32_t ownPayItemQty)
    : gachaData(std::move(gachaData)),
      method(std::move(paymentMethod)),
      itemQty(method.itemQty),
      ownItemQty(ownPayItemQty),
      playCount(method.lotteryCnt) {
    using Zavel::Common::Network::Http::Protocol::Data::GachaPaymentType;
    // this-> is needed because the parameter of the same name has already been moved from.
    const bool mayCut = this->gachaData.canRetail && method.paymentType == GachaPaymentType::multi;
    if (!mayCut || ownItemQty >= method.itemQty) {
        return;
    }
    // A method of no draws, or priced below one per draw, has no price per draw
    // to cut by; it stays whole rather than dividing by zero.
    if (method.lotteryCnt <= 0) {
        return;
    }
    const std::int32_t unitPrice = method.itemQty / method.lotteryCnt;
    if (unitPrice <= 0) {
        return;
    }
    // A cut that buys no draw stays whole, so the choice shows its full price and
    // is short of money rather than becoming a free draw of nothing.
    const std::int32_t affordable = ownItemQty / unitPrice;
    if (affordable <= 0) {
        return;
    }
    playCount = affordable;
    // For 10 draws at 3000 with 1250 held, the unit price is 300, so 4 draws are affordable and
    // the price becomes 1200.
    itemQty = unitPrice * playCount;
}

bool GachaPaymentData::IsPaidCoin() const {
    // The const reference keeps the returned temporary alive until the function ends. An unknown
    // paid id makes the answer false.
    const auto& paidCoin = PaidCoinItemId();
    return paidCoin && method.itemId == *paidCoin;
}

bool GachaPaymentData::IsPaidGem() const {
    const auto& paidGem = PaidGemItemId();
    return paidGem && method.itemId == *paidGem;
}

namespace {

std::string FormatMessage(const char* id, std::int32_t qty) {
    // The message text is itself the format string, with the quantity as its one argument.
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    return engine::Format(format, qty);
}

}  // namespace

std::optional<std::string> GachaPaymentData::GetPriceText() const {
    switch (method.itemType) {
        case ItemType::gacha_ticket:
            return FormatMessage("G_gacha_common_button_gacha_ticket_fmt", itemQty);
        case ItemType::coin:
            return FormatMessage(IsPaidCoin() ? "G_gacha_common_button_paid_coin_count_fmt"
                                              : "G_gacha_common_button_coin_count_fmt",
                                 itemQty);
        case ItemType::gem:
            // Gems share one text whether paid or not; coins have two.
            return FormatMessage("G_gacha_common_button_gem_count_fmt", itemQty);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> GachaPaymentData::GetPaymentItemQtyString() const {
    const char* unit = nullptr;
    switch (method.itemType) {
        case ItemType::gacha_ticket:
            unit = "G_gacha_main_dlg_ticket_unit";
            break;
        case ItemType::coin:
            unit = "G_gacha_main_dlg_coin_unit";
            break;
        case ItemType::gem:
            unit = "G_gacha_main_dlg_gem_unit";
            break;
        default:
            return std::nullopt;
    }
    // Tested after the switch, so an unsupported item type gives none even at a price of 0.
    // GetPriceText has no such case and formats the 0.
    if (itemQty == 0) {
        return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_gacha_common_button_free");
    }
    return FormatMessage(unit, itemQty);
}

}  // namespace Zavel::Scenes::Gacha::Data
