/*
 * Holds the result of a finished puzzle as plain values: scores, coins and experience, drops,
 * party members, and level and card progress. It has no logic of its own: Fields() lists every
 * member with its JSON key, so that JSON code can reach the members through the pointers in that
 * tuple. Numbers, flags and strings start at zero, false or empty, while nested records and lists
 * are optional and start without a value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/ChestItemData.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Network/Http/Protocol/Data/PlayerLevelupRewardData.h"
#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardUsePointUpData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaPuzzleFinishGameResponse {
    std::string charaId;
    std::string charaCardId;
    // The three scores are 64-bit and can pass 2,147,483,647; the coin, experience and level
    // numbers below are 32-bit and can't.
    std::int64_t score = 0;
    std::int64_t scoreBonus = 0;
    std::int64_t highScore = 0;
    bool isNewRecord = false;
    std::int32_t getCoinCount = 0;
    std::int32_t getPlayerExp = 0;
    // No value and an empty vector are different states here, so test the optional before going
    // through the list.
    std::optional<std::vector<Data::ChestItemData>> dropItemList;
    std::optional<std::vector<Data::PuzzlePartyMemberData>> partyMemberList;
    std::int32_t playerLevel = 0;
    std::optional<Utility::DateTime> playDt;
    std::optional<Data::PlayerLevelupRewardData> playerLevelupRewardData;
    std::optional<Data::CharaCardUsePointUpData> charaCardUsePointUpData;
    std::optional<std::vector<Data::SceneCardUsePointUpData>> sceneCardUsePointUpDataList;
    std::optional<Data::FriendData> friendData;

    // The body is instantiated only when Fields() is used. A member added above stays out of the
    // tuple until it gets an entry here.
    template <class Self = StagecharaPuzzleFinishGameResponse>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaId", &Self::charaId),
            Json::Field("charaCardId", &Self::charaCardId),
            Json::Field("score", &Self::score),
            Json::Field("scoreBonus", &Self::scoreBonus),
            Json::Field("highScore", &Self::highScore),
            Json::Field("isNewRecord", &Self::isNewRecord),
            Json::Field("getCoinCount", &Self::getCoinCount),
            Json::Field("getPlayerExp", &Self::getPlayerExp),
            Json::Field("dropItemList", &Self::dropItemList),
            Json::Field("partyMemberList", &Self::partyMemberList),
            Json::Field("playerLevel", &Self::playerLevel),
            Json::Field("playDt", &Self::playDt),
            Json::Field("playerLevelupRewardData", &Self::playerLevelupRewardData),
            Json::Field("charaCardUsePointUpData", &Self::charaCardUsePointUpData),
            Json::Field("sceneCardUsePointUpDataList", &Self::sceneCardUsePointUpDataList),
            Json::Field("friendData", &Self::friendData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
