#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CollectionCoverAngle.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardCollectionData {
    std::string collectionId;
    std::string nameKanaMsgId;
    std::string introductionMsgId;
    std::string iconItemId;
    std::string voiceByMsgId;
    CollectionCoverAngle collectionCoverAngle{};
    std::string charaNameImgId;
    std::optional<std::vector<std::string>> speechMsgIdList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("collectionId", &CharaCardCollectionData::collectionId),
            Json::Field("nameKanaMsgId", &CharaCardCollectionData::nameKanaMsgId),
            Json::Field("introductionMsgId", &CharaCardCollectionData::introductionMsgId),
            Json::Field("iconItemId", &CharaCardCollectionData::iconItemId),
            Json::Field("voiceByMsgId", &CharaCardCollectionData::voiceByMsgId),
            Json::Field("collectionCoverAngle", &CharaCardCollectionData::collectionCoverAngle),
            Json::Field("charaNameImgId", &CharaCardCollectionData::charaNameImgId),
            Json::Field("speechMsgIdList", &CharaCardCollectionData::speechMsgIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
