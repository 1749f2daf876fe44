#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Network/Http/Protocol/Data/StageMapStarRewardData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageMapInfoData {
    struct StageMapClearRewardData {
        bool isGot = false;
        std::optional<ItemData> itemData;

        template <class Self = StageMapClearRewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("isGot", &Self::isGot),
                              Json::Field("itemData", &Self::itemData)};
        }
    };

    struct BonusCharaCardData {
        std::string charaCardId;
        std::int32_t rank = 0;
        bool isGot = false;
        std::int32_t bonusValue = 0;
        std::string charaCardNameMsgId;
        std::string skillDescriptionMsgid;

        template <class Self = BonusCharaCardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("rank", &Self::rank),
                              Json::Field("isGot", &Self::isGot),
                              Json::Field("bonusValue", &Self::bonusValue),
                              Json::Field("charaCardNameMsgId", &Self::charaCardNameMsgId),
                              Json::Field("skillDescriptionMsgid", &Self::skillDescriptionMsgid)};
        }
    };

    struct BonusCharaData {
        std::string charaId;
        std::string charaNameMsgId;
        std::optional<std::vector<BonusCharaCardData>> bonusCharaCardList;

        template <class Self = BonusCharaData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaId", &Self::charaId),
                              Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                              Json::Field("bonusCharaCardList", &Self::bonusCharaCardList)};
        }
    };

    struct BonusSceneCardData {
        std::string sceneCardId;
        std::int32_t rarity = 0;
        bool isGot = false;
        std::int32_t bonusValue = 0;
        std::string sceneCardNameMsgId;
        std::string skillDescriptionMsgid;

        template <class Self = BonusSceneCardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                              Json::Field("rarity", &Self::rarity),
                              Json::Field("isGot", &Self::isGot),
                              Json::Field("bonusValue", &Self::bonusValue),
                              Json::Field("sceneCardNameMsgId", &Self::sceneCardNameMsgId),
                              Json::Field("skillDescriptionMsgid", &Self::skillDescriptionMsgid)};
        }
    };

    std::string stageMapId;
    std::string stageMapNameMsgId;
    std::string partNameMsgId;
    std::optional<std::vector<StageMapClearRewardData>> stageMapClearRewardList;
    std::optional<std::vector<BonusCharaData>> bonusCharaDataList;
    std::int32_t nowStarCount = 0;
    std::int32_t maxStarCount = 0;
    std::optional<std::vector<StageMapStarRewardData>> starRewardList;
    std::optional<std::vector<BonusSceneCardData>> bonusSceneCardList;
    bool isShowHardTab = false;
    bool isHardOpenCondition1Cleared = false;
    std::int64_t hardOpenCondition2Numerator = 0;
    std::int64_t hardOpenCondition2Denominator = 0;

    template <class Self = StageMapInfoData>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stageMapId", &Self::stageMapId),
            Json::Field("stageMapNameMsgId", &Self::stageMapNameMsgId),
            Json::Field("partNameMsgId", &Self::partNameMsgId),
            Json::Field("stageMapClearRewardList", &Self::stageMapClearRewardList),
            Json::Field("bonusCharaDataList", &Self::bonusCharaDataList),
            Json::Field("nowStarCount", &Self::nowStarCount),
            Json::Field("maxStarCount", &Self::maxStarCount),
            Json::Field("starRewardList", &Self::starRewardList),
            Json::Field("bonusSceneCardList", &Self::bonusSceneCardList),
            Json::Field("isShowHardTab", &Self::isShowHardTab),
            Json::Field("isHardOpenCondition1Cleared", &Self::isHardOpenCondition1Cleared),
            Json::Field("hardOpenCondition2Numerator", &Self::hardOpenCondition2Numerator),
            Json::Field("hardOpenCondition2Denominator", &Self::hardOpenCondition2Denominator)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
