#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCollectionData {
    std::string collectionId;
    std::string nameMsgId;
    std::int32_t orderNum = 0;
    std::optional<Utility::DateTime> lastDisplayedDate;
    bool hasNewCharaCard = false;
    std::optional<std::vector<CharaCardDetailData>> charaCardList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("collectionId", &CharaCollectionData::collectionId),
                          Json::Field("nameMsgId", &CharaCollectionData::nameMsgId),
                          Json::Field("orderNum", &CharaCollectionData::orderNum),
                          Json::Field("lastDisplayedDate", &CharaCollectionData::lastDisplayedDate),
                          Json::Field("hasNewCharaCard", &CharaCollectionData::hasNewCharaCard),
                          Json::Field("charaCardList", &CharaCollectionData::charaCardList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
