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
    Data::GachaResponseCode responseCode{};
    std::string gachaId;
    std::string gachaType;
    std::optional<std::vector<Data::GachaSceneCardData>> sceneCardList;
    std::optional<std::vector<Data::GachaCharaCardData>> charaCardList;
    std::int32_t gachaPlayCountToGetTicket = 0;
    std::optional<Data::GotItemData> gotGachaTicket;
    bool isGotGachaTicket = false;
    std::string playableGachaIdByAcquiredTicket;
    std::optional<Data::GachaData> gachaData;
    std::optional<Json::OrderedMap<std::string, Data::UserItem>> itemMap;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &GachaLotteryResponse::responseCode),
                          Json::Field("gachaId", &GachaLotteryResponse::gachaId),
                          Json::Field("gachaType", &GachaLotteryResponse::gachaType),
                          Json::Field("sceneCardList", &GachaLotteryResponse::sceneCardList),
                          Json::Field("charaCardList", &GachaLotteryResponse::charaCardList),
                          Json::Field("gachaPlayCountToGetTicket",
                                      &GachaLotteryResponse::gachaPlayCountToGetTicket),
                          Json::Field("gotGachaTicket", &GachaLotteryResponse::gotGachaTicket),
                          Json::Field("isGotGachaTicket", &GachaLotteryResponse::isGotGachaTicket),
                          Json::Field("playableGachaIdByAcquiredTicket",
                                      &GachaLotteryResponse::playableGachaIdByAcquiredTicket),
                          Json::Field("gachaData", &GachaLotteryResponse::gachaData),
                          Json::Field("itemMap", &GachaLotteryResponse::itemMap)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
