/*
 * Carries the outcome of a gacha draw: a result code, the cards in two lists by kind, ticket
 * details, and gacha and item data. Fields() ties each member to its JSON key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/GachaCharaCardData.h"
#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/GachaResponseCode.h"
#include "Common/Network/Http/Protocol/Data/GachaSceneCardData.h"
#include "Common/Network/Http/Protocol/Data/GotItemData.h"
#include "Common/Network/Http/Protocol/Data/UserItem.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaLotteryResponse {
    // Value-initialised, so the code has a defined value even before the answer is filled.
    Data::GachaResponseCode responseCode{};
    std::string gachaId;
    std::string gachaType;
    // Scene cards and character cards come in separate optional lists; code that wants the full
    // draw must read both and allow for either being absent.
    std::optional<std::vector<Data::GachaSceneCardData>> sceneCardList;
    std::optional<std::vector<Data::GachaCharaCardData>> charaCardList;
    std::int32_t gachaPlayCountToGetTicket = 0;
    std::optional<Data::GotItemData> gotGachaTicket;
    // A separate flag beside the optional gotGachaTicket. The struct does not tie the two
    // together, so test the optional itself before reading it.
    bool isGotGachaTicket = false;
    std::string playableGachaIdByAcquiredTicket;
    std::optional<Data::GachaData> gachaData;
    std::optional<Json::OrderedMap<std::string, Data::UserItem>> itemMap;

    template <class Self = GachaLotteryResponse>
    static constexpr auto Fields() {
        // The keys are spelled by hand, so a renamed member keeps its old key until the string is
        // changed too.
        return std::tuple{
            Json::Field("responseCode", &Self::responseCode),
            Json::Field("gachaId", &Self::gachaId),
            Json::Field("gachaType", &Self::gachaType),
            Json::Field("sceneCardList", &Self::sceneCardList),
            Json::Field("charaCardList", &Self::charaCardList),
            Json::Field("gachaPlayCountToGetTicket", &Self::gachaPlayCountToGetTicket),
            Json::Field("gotGachaTicket", &Self::gotGachaTicket),
            Json::Field("isGotGachaTicket", &Self::isGotGachaTicket),
            Json::Field("playableGachaIdByAcquiredTicket", &Self::playableGachaIdByAcquiredTicket),
            Json::Field("gachaData", &Self::gachaData),
            Json::Field("itemMap", &Self::itemMap)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
