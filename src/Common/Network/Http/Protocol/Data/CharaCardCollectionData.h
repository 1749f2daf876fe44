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

    template <class Self = CharaCardCollectionData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("collectionId", &Self::collectionId),
                          Json::Field("nameKanaMsgId", &Self::nameKanaMsgId),
                          Json::Field("introductionMsgId", &Self::introductionMsgId),
                          Json::Field("iconItemId", &Self::iconItemId),
                          Json::Field("voiceByMsgId", &Self::voiceByMsgId),
                          Json::Field("collectionCoverAngle", &Self::collectionCoverAngle),
                          Json::Field("charaNameImgId", &Self::charaNameImgId),
                          Json::Field("speechMsgIdList", &Self::speechMsgIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
