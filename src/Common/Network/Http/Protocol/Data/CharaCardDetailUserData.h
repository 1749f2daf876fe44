#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CardStagemapBonusData.h"
#include "Common/Network/Http/Protocol/Data/CharaCarLevelData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardLevelUnlockInfo.h"
#include "Common/Network/Http/Protocol/Data/CharaCardRankData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardSkillDescription.h"
#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/Network/Http/Protocol/Data/LevelData.h"
#include "Common/Network/Http/Protocol/Data/PropSlotSetData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardDetailUserData {
    std::string charaId;
    std::string charaCardId;
    std::optional<Utility::DateTime> registered;
    std::optional<ExpData> usePoint;
    bool isFavorite = false;
    bool isSpecialBgmPlayable = false;
    std::optional<LevelData> cardLevel;
    std::optional<ExpData> cardExp;
    std::int32_t score = 0;
    std::optional<LevelData> rank;
    std::optional<ExpData> rankExp;
    std::optional<CharaCardSkillDescription> skillDescription;
    std::optional<PropSlotSetData> propSlotSet;
    std::optional<CharaCardLevelUnlockInfo> levelUnlockInfo;
    std::optional<std::vector<CharaCardRankData>> rankInfoCurrentToMax;
    std::optional<std::vector<CharaCarLevelData>> levelInfoCurrentToLimit;
    std::optional<std::vector<CardStagemapBonusData>> stagemapBonuses;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaId", &CharaCardDetailUserData::charaId),
            Json::Field("charaCardId", &CharaCardDetailUserData::charaCardId),
            Json::Field("registered", &CharaCardDetailUserData::registered),
            Json::Field("usePoint", &CharaCardDetailUserData::usePoint),
            Json::Field("isFavorite", &CharaCardDetailUserData::isFavorite),
            Json::Field("isSpecialBgmPlayable", &CharaCardDetailUserData::isSpecialBgmPlayable),
            Json::Field("cardLevel", &CharaCardDetailUserData::cardLevel),
            Json::Field("cardExp", &CharaCardDetailUserData::cardExp),
            Json::Field("score", &CharaCardDetailUserData::score),
            Json::Field("rank", &CharaCardDetailUserData::rank),
            Json::Field("rankExp", &CharaCardDetailUserData::rankExp),
            Json::Field("skillDescription", &CharaCardDetailUserData::skillDescription),
            Json::Field("propSlotSet", &CharaCardDetailUserData::propSlotSet),
            Json::Field("levelUnlockInfo", &CharaCardDetailUserData::levelUnlockInfo),
            Json::Field("rankInfoCurrentToMax", &CharaCardDetailUserData::rankInfoCurrentToMax),
            Json::Field("levelInfoCurrentToLimit",
                        &CharaCardDetailUserData::levelInfoCurrentToLimit),
            Json::Field("stagemapBonuses", &CharaCardDetailUserData::stagemapBonuses)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
