#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardExpGainItemLevel.h"
#include "Common/Network/Http/Protocol/Data/CharaCardExpGainItemRank.h"
#include "Common/Network/Http/Protocol/Data/DeckUserData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardExpGainItemRank.h"
#include "Common/Network/Http/Protocol/Data/UserDeckData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct DeckSceneUserData {
    std::optional<DeckUserData> user;
    std::optional<std::vector<UserDeckData>> decks;
    std::optional<Json::OrderedMap<std::string, CharaCardDetailData>> charaCards;
    std::optional<Json::OrderedMap<std::string, SceneCardDetailData>> sceneCards;
    std::optional<Json::OrderedMap<std::string, CharaCardExpGainItemLevel>> charaCardLevelExpItems;
    std::optional<Json::OrderedMap<std::string, CharaCardExpGainItemRank>> charaCardRankExpItems;
    std::optional<Json::OrderedMap<std::string, SceneCardExpGainItemRank>> sceneCardRankExpItems;

    template <class Self = DeckSceneUserData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("user", &Self::user),
                          Json::Field("decks", &Self::decks),
                          Json::Field("charaCards", &Self::charaCards),
                          Json::Field("sceneCards", &Self::sceneCards),
                          Json::Field("charaCardLevelExpItems", &Self::charaCardLevelExpItems),
                          Json::Field("charaCardRankExpItems", &Self::charaCardRankExpItems),
                          Json::Field("sceneCardRankExpItems", &Self::sceneCardRankExpItems)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
