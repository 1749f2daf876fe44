/*
 * Holds the setup state shown before a puzzle: the chosen character and card, the decks and items
 * on offer, which slots are unlocked and the high score. Fields() pairs each member with its JSON
 * key. The unlock flags start as false, so a slot counts as locked until data says otherwise.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/StageInfoPuzzleItem.h"
#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaStageInfoResponse {
    std::string charaId;
    std::string charaCardId;
    // Without a value there is no list at all, which differs from a list with no decks. The same
    // holds for puzzleItemList.
    std::optional<std::vector<Data::StageInfoUserDeck>> deckList;
    std::optional<std::vector<Data::StageInfoPuzzleItem>> puzzleItemList;
    // This is a deck number and nothing here ties it to a position in deckList, so don't use it as
    // an index.
    std::int32_t currentDeckNo = 0;
    bool isUnlockedSceneCard1 = false;
    bool isUnlockedSceneCard2 = false;
    bool isUnlockedProp1 = false;
    std::int64_t highScore = 0;
    std::int32_t freeSupport = 0;

    template <class Self = StagecharaStageInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("deckList", &Self::deckList),
                          Json::Field("puzzleItemList", &Self::puzzleItemList),
                          Json::Field("currentDeckNo", &Self::currentDeckNo),
                          Json::Field("isUnlockedSceneCard1", &Self::isUnlockedSceneCard1),
                          Json::Field("isUnlockedSceneCard2", &Self::isUnlockedSceneCard2),
                          Json::Field("isUnlockedProp1", &Self::isUnlockedProp1),
                          Json::Field("highScore", &Self::highScore),
                          Json::Field("freeSupport", &Self::freeSupport)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
