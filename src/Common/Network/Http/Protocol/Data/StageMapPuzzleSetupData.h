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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("threeStarReward", &StageRewardData::threeStarReward),
                              Json::Field("chestItemList", &StageRewardData::chestItemList)};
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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &StageMapPuzzleSetupData::stagemapId),
            Json::Field("stagemapName", &StageMapPuzzleSetupData::stagemapName),
            Json::Field("stageData", &StageMapPuzzleSetupData::stageData),
            Json::Field("stageReward", &StageMapPuzzleSetupData::stageReward),
            Json::Field("deckList", &StageMapPuzzleSetupData::deckList),
            Json::Field("puzzleItemList", &StageMapPuzzleSetupData::puzzleItemList),
            Json::Field("currentDeckNo", &StageMapPuzzleSetupData::currentDeckNo),
            Json::Field("isUnlockedSceneCard1", &StageMapPuzzleSetupData::isUnlockedSceneCard1),
            Json::Field("isUnlockedSceneCard2", &StageMapPuzzleSetupData::isUnlockedSceneCard2),
            Json::Field("isUnlockedProp1", &StageMapPuzzleSetupData::isUnlockedProp1),
            Json::Field("isPropFull", &StageMapPuzzleSetupData::isPropFull),
            Json::Field("highScore", &StageMapPuzzleSetupData::highScore),
            Json::Field("freeSupport", &StageMapPuzzleSetupData::freeSupport),
            Json::Field("isUnlockedSupport", &StageMapPuzzleSetupData::isUnlockedSupport),
            Json::Field("isUnlockedDropChest", &StageMapPuzzleSetupData::isUnlockedDropChest)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
