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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaId", &CharaCardDetailData::charaId),
            Json::Field("charaCardName", &CharaCardDetailData::charaCardName),
            Json::Field("charaCardId", &CharaCardDetailData::charaCardId),
            Json::Field("fuboNameMsgId", &CharaCardDetailData::fuboNameMsgId),
            Json::Field("baseScore", &CharaCardDetailData::baseScore),
            Json::Field("fuboColor", &CharaCardDetailData::fuboColor),
            Json::Field("orderNum", &CharaCardDetailData::orderNum),
            Json::Field("bgColorCode", &CharaCardDetailData::bgColorCode),
            Json::Field("rankExpGainItemId", &CharaCardDetailData::rankExpGainItemId),
            Json::Field("userInfo", &CharaCardDetailData::userInfo),
            Json::Field("usePointRewards", &CharaCardDetailData::usePointRewards),
            Json::Field("collectionInfo", &CharaCardDetailData::collectionInfo),
            Json::Field("collectionVoiceList", &CharaCardDetailData::collectionVoiceList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
