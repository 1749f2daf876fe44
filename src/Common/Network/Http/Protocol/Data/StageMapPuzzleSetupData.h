#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ChestItemDetailData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/Data/StageInfoPuzzleItem.h"
#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageMapPuzzleSetupData {
    struct StageRewardData {
        std::optional<ItemData> threeStarReward;
        std::optional<std::vector<ChestItemDetailData>> chestItemList;

        template <class Self = StageRewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("threeStarReward", &Self::threeStarReward),
                              Json::Field("chestItemList", &Self::chestItemList)};
        }
    };

    std::string stagemapId;
    std::string stagemapName;
    std::optional<StageData> stageData;
    std::optional<StageRewardData> stageReward;
    std::optional<std::vector<StageInfoUserDeck>> deckList;
    std::optional<std::vector<StageInfoPuzzleItem>> puzzleItemList;
    std::int32_t currentDeckNo = 0;
    bool isUnlockedSceneCard1 = false;
    bool isUnlockedSceneCard2 = false;
    bool isUnlockedProp1 = false;
    bool isPropFull = false;
    std::int64_t highScore = 0;
    std::int32_t freeSupport = 0;
    bool isUnlockedSupport = false;
    bool isUnlockedDropChest = false;

    template <class Self = StageMapPuzzleSetupData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stagemapName", &Self::stagemapName),
                          Json::Field("stageData", &Self::stageData),
                          Json::Field("stageReward", &Self::stageReward),
                          Json::Field("deckList", &Self::deckList),
                          Json::Field("puzzleItemList", &Self::puzzleItemList),
                          Json::Field("currentDeckNo", &Self::currentDeckNo),
                          Json::Field("isUnlockedSceneCard1", &Self::isUnlockedSceneCard1),
                          Json::Field("isUnlockedSceneCard2", &Self::isUnlockedSceneCard2),
                          Json::Field("isUnlockedProp1", &Self::isUnlockedProp1),
                          Json::Field("isPropFull", &Self::isPropFull),
                          Json::Field("highScore", &Self::highScore),
                          Json::Field("freeSupport", &Self::freeSupport),
                          Json::Field("isUnlockedSupport", &Self::isUnlockedSupport),
                          Json::Field("isUnlockedDropChest", &Self::isUnlockedDropChest)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
