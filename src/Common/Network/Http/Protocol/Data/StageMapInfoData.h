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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("isGot", &StageMapClearRewardData::isGot),
                              Json::Field("itemData", &StageMapClearRewardData::itemData)};
        }
    };

    struct BonusCharaCardData {
        std::string charaCardId;
        std::int32_t rank = 0;
        bool isGot = false;
        std::int32_t bonusValue = 0;
        std::string charaCardNameMsgId;
        std::string skillDescriptionMsgid;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("charaCardId", &BonusCharaCardData::charaCardId),
                Json::Field("rank", &BonusCharaCardData::rank),
                Json::Field("isGot", &BonusCharaCardData::isGot),
                Json::Field("bonusValue", &BonusCharaCardData::bonusValue),
                Json::Field("charaCardNameMsgId", &BonusCharaCardData::charaCardNameMsgId),
                Json::Field("skillDescriptionMsgid", &BonusCharaCardData::skillDescriptionMsgid)};
        }
    };

    struct BonusCharaData {
        std::string charaId;
        std::string charaNameMsgId;
        std::optional<std::vector<BonusCharaCardData>> bonusCharaCardList;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("charaId", &BonusCharaData::charaId),
                Json::Field("charaNameMsgId", &BonusCharaData::charaNameMsgId),
                Json::Field("bonusCharaCardList", &BonusCharaData::bonusCharaCardList)};
        }
    };

    struct BonusSceneCardData {
        std::string sceneCardId;
        std::int32_t rarity = 0;
        bool isGot = false;
        std::int32_t bonusValue = 0;
        std::string sceneCardNameMsgId;
        std::string skillDescriptionMsgid;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("sceneCardId", &BonusSceneCardData::sceneCardId),
                Json::Field("rarity", &BonusSceneCardData::rarity),
                Json::Field("isGot", &BonusSceneCardData::isGot),
                Json::Field("bonusValue", &BonusSceneCardData::bonusValue),
                Json::Field("sceneCardNameMsgId", &BonusSceneCardData::sceneCardNameMsgId),
                Json::Field("skillDescriptionMsgid", &BonusSceneCardData::skillDescriptionMsgid)};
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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stageMapId", &StageMapInfoData::stageMapId),
            Json::Field("stageMapNameMsgId", &StageMapInfoData::stageMapNameMsgId),
            Json::Field("partNameMsgId", &StageMapInfoData::partNameMsgId),
            Json::Field("stageMapClearRewardList", &StageMapInfoData::stageMapClearRewardList),
            Json::Field("bonusCharaDataList", &StageMapInfoData::bonusCharaDataList),
            Json::Field("nowStarCount", &StageMapInfoData::nowStarCount),
            Json::Field("maxStarCount", &StageMapInfoData::maxStarCount),
            Json::Field("starRewardList", &StageMapInfoData::starRewardList),
            Json::Field("bonusSceneCardList", &StageMapInfoData::bonusSceneCardList),
            Json::Field("isShowHardTab", &StageMapInfoData::isShowHardTab),
            Json::Field("isHardOpenCondition1Cleared",
                        &StageMapInfoData::isHardOpenCondition1Cleared),
            Json::Field("hardOpenCondition2Numerator",
                        &StageMapInfoData::hardOpenCondition2Numerator),
            Json::Field("hardOpenCondition2Denominator",
                        &StageMapInfoData::hardOpenCondition2Denominator)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
