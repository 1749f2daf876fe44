#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardCollectionData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardCollectionVoiceData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailUserData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardNameData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointRewardData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardDetailData {
    std::string charaId;
    std::optional<CharaCardNameData> charaCardName;
    std::string charaCardId;
    std::string fuboNameMsgId;
    std::int32_t baseScore = 0;
    std::string fuboColor;
    std::int32_t orderNum = 0;
    std::string bgColorCode;
    std::string rankExpGainItemId;
    std::optional<CharaCardDetailUserData> userInfo;
    std::optional<CharaCardUsePointRewardData> usePointRewards;
    std::optional<CharaCardCollectionData> collectionInfo;
    std::optional<std::vector<CharaCardCollectionVoiceData>> collectionVoiceList;

    template <class Self = CharaCardDetailData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardName", &Self::charaCardName),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("fuboNameMsgId", &Self::fuboNameMsgId),
                          Json::Field("baseScore", &Self::baseScore),
                          Json::Field("fuboColor", &Self::fuboColor),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("bgColorCode", &Self::bgColorCode),
                          Json::Field("rankExpGainItemId", &Self::rankExpGainItemId),
                          Json::Field("userInfo", &Self::userInfo),
                          Json::Field("usePointRewards", &Self::usePointRewards),
                          Json::Field("collectionInfo", &Self::collectionInfo),
                          Json::Field("collectionVoiceList", &Self::collectionVoiceList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
