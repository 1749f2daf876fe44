#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/UserItem.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaListResponse;
}

namespace Zavel::Scenes::Gacha::Data {

// What the Gacha scene knows of the gachas on sale, grouped by type, and of
// the player's gacha items, from the last "gacha/list" or lottery answer.
class GachaInfo {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
    using GachaType = Zavel::Common::Network::Http::Protocol::Data::GachaType;
    using PaymentMethod = Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;
    using ItemMap =
        Zavel::Common::Json::OrderedMap<std::string,
                                        Zavel::Common::Network::Http::Protocol::Data::UserItem>;

    GachaInfo() = default;
    explicit GachaInfo(const Zavel::Common::Network::Http::Protocol::GachaListResponse& response);

    void Setup(std::vector<GachaRecord> gachaList, std::optional<ItemMap> itemMap);

    // The paying item held for the method: paid or all coins and gems by the
    // method's item id, tickets from the item map. Holdings beyond a 32-bit
    // count are taken as the largest one rather than wrapping.
    std::int32_t GetOwnItemQuantity(const PaymentMethod& paymentMethod) const;

    // A gacha of the list is replaced by the answer's one of the same id; the
    // item map is always the answer's.
    void MergeGachaData(const std::optional<GachaRecord>& data, std::optional<ItemMap> itemMap);

    const std::vector<GachaRecord>& GachaList() const { return gachaList; }
    const std::map<GachaType, std::vector<GachaRecord>>& GachaMap() const { return gachaMap; }
    const std::optional<ItemMap>& GetItemMap() const { return itemMap; }

private:
    void makeGachaMap();

    std::vector<GachaRecord> gachaList;
    std::map<GachaType, std::vector<GachaRecord>> gachaMap;
    std::optional<ItemMap> itemMap;
};

}  // namespace Zavel::Scenes::Gacha::Data
