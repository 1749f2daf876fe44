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

    template <class Self = CharaCardDetailUserData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("registered", &Self::registered),
                          Json::Field("usePoint", &Self::usePoint),
                          Json::Field("isFavorite", &Self::isFavorite),
                          Json::Field("isSpecialBgmPlayable", &Self::isSpecialBgmPlayable),
                          Json::Field("cardLevel", &Self::cardLevel),
                          Json::Field("cardExp", &Self::cardExp),
                          Json::Field("score", &Self::score),
                          Json::Field("rank", &Self::rank),
                          Json::Field("rankExp", &Self::rankExp),
                          Json::Field("skillDescription", &Self::skillDescription),
                          Json::Field("propSlotSet", &Self::propSlotSet),
                          Json::Field("levelUnlockInfo", &Self::levelUnlockInfo),
                          Json::Field("rankInfoCurrentToMax", &Self::rankInfoCurrentToMax),
                          Json::Field("levelInfoCurrentToLimit", &Self::levelInfoCurrentToLimit),
                          Json::Field("stagemapBonuses", &Self::stagemapBonuses)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
