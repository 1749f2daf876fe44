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

    template <class Self = CharaCollectionData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("collectionId", &Self::collectionId),
                          Json::Field("nameMsgId", &Self::nameMsgId),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("lastDisplayedDate", &Self::lastDisplayedDate),
                          Json::Field("hasNewCharaCard", &Self::hasNewCharaCard),
                          Json::Field("charaCardList", &Self::charaCardList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
