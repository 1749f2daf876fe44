/*
 * Answers what the player holds of the currency a price asks for. The constructor indexes event
 * points and medals by item id, and lookups try that index first, then fall back to the user data
 * for gems and coins. Callers that cannot accept an exception ask IsSupportedPrice first, as
 * CalcQtyAfterPaid does.
 */
#include "Scenes/Exchange/Store/ExchangeUserCurrencyModel.h"

#include <stdexcept>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Json/EnumNames.h"
#include "Common/User/UserManager.h"

namespace Zavel::Scenes::Exchange::Store {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

// Being noreturn, it lets GetCurrentCurrencyQty end in this call without a return value.
[[noreturn]] void throwUnsupported(const ExchangeUserCurrencyModel::Price& price) {
    throw std::invalid_argument(
        "unsupported price => " +
        std::string(Zavel::Common::Json::EnumToName(price.itemType).value_or("?")) + " " +
        price.itemId);
}

// Any type other than gem is counted as coin, so callers check the type beforehand. Without user
// data the total is 0.
std::int64_t totalOf(ItemType type) {
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    if (!user) {
        return 0;
    }
    return type == ItemType::gem ? user->GetTotalFuboGem() : user->GetTotalFuboCoin();
}

}  // namespace

// CurrentEventPoint reads the member Data, not the parameter, which has been moved from by then.
// This relies on Data being declared before it.
ExchangeUserCurrencyModel::ExchangeUserCurrencyModel(CurrencyData data)
    : Data(std::move(data)), CurrentEventPoint(Data.currentEventCurrency) {
    if (CurrentEventPoint) {
        eachExchangeCurrencyItemData[CurrentEventPoint->itemId] = *CurrentEventPoint;
    }
    if (Data.medals) {
        // The loop runs over pointers to optionals, so the first dereference tests for presence
        // and the second reaches the item.
        for (const auto* medal : {&Data.medals->friend_, &Data.medals->ranking}) {
            if (*medal) {
                eachExchangeCurrencyItemData[(*medal)->itemId] = **medal;
            }
        }
    }
}

// The result points into the map and lives only as long as this model.
const ExchangeUserCurrencyModel::ItemData* ExchangeUserCurrencyModel::mapped(
    const std::string& itemId) const {
    const auto found = eachExchangeCurrencyItemData.find(itemId);
    return found == eachExchangeCurrencyItemData.end() ? nullptr : &found->second;
}

bool ExchangeUserCurrencyModel::IsSupportedPrice(const Price& price) const {
    return mapped(price.itemId) || price.itemType == ItemType::gem ||
           price.itemType == ItemType::coin;
}

std::int64_t ExchangeUserCurrencyModel::CalcQtyAfterPaid(const Price& price) const {
    // Tested first so that the balance lookup below cannot throw.
    if (!IsSupportedPrice(price)) {
        return 0;
    }
    // The result may be negative: 30 held against a price of 50 gives -20.
    return GetCurrentCurrencyQty(price) - price.qty;
}

std::int64_t ExchangeUserCurrencyModel::GetCurrentCurrencyQty(const Price& price) const {
    // The id decides before the type, so an item in the map uses its own quantity whatever its
    // type.
    if (const ItemData* item = mapped(price.itemId)) {
        return item->qty;
    }
    if (price.itemType == ItemType::gem || price.itemType == ItemType::coin) {
        return totalOf(price.itemType);
    }
    throwUnsupported(price);
}

ExchangeUserCurrencyModel::ItemData ExchangeUserCurrencyModel::GetCurrencyItemDataForIcon(
    const Price& price) const {
    if (const ItemData* item = mapped(price.itemId)) {
        return *item;
    }
    if (price.itemType != ItemType::gem && price.itemType != ItemType::coin) {
        throwUnsupported(price);
    }
    const auto& display = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    // Without display data the icon is still identified, by an item that carries just the price's
    // type and id.
    if (display) {
        return price.itemType == ItemType::gem ? display->fuboCurrency.gem.free
                                               : display->fuboCurrency.coin.free;
    }
    ItemData fallback;
    fallback.itemType = price.itemType;
    fallback.itemId = price.itemId;
    return fallback;
}

int ExchangeUserCurrencyModel::GetExchnageCurrencyQty(const std::string& itemId) const {
    const ItemData* item = mapped(itemId);
    // An unknown id counts as none held and does not throw.
    return item ? item->qty : 0;
}

}  // namespace Zavel::Scenes::Exchange::Store
