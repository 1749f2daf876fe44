#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardUsePointUpData {
    enum class DetailType {
        areamap_fubo_tapped = 0,
        normal_stage_played = 1,
        chara_stage_played = 2,
        puzzle_stage_cleaerd = 3,
        puzzle_skill_used = 4,
        puzzle_item_used = 5,
        puzzle_score_bonus = 6,
        puzzle_exp_bonus = 7,
        puzzle_coin_bonus = 8,
        puzzle_prop_used = 9
    };
    friend constexpr auto EnumNames(DetailType) {
        return std::array{Json::EnumName{DetailType::areamap_fubo_tapped, "areamap_fubo_tapped"},
                          Json::EnumName{DetailType::normal_stage_played, "normal_stage_played"},
                          Json::EnumName{DetailType::chara_stage_played, "chara_stage_played"},
                          Json::EnumName{DetailType::puzzle_stage_cleaerd, "puzzle_stage_cleaerd"},
                          Json::EnumName{DetailType::puzzle_skill_used, "puzzle_skill_used"},
                          Json::EnumName{DetailType::puzzle_item_used, "puzzle_item_used"},
                          Json::EnumName{DetailType::puzzle_score_bonus, "puzzle_score_bonus"},
                          Json::EnumName{DetailType::puzzle_exp_bonus, "puzzle_exp_bonus"},
                          Json::EnumName{DetailType::puzzle_coin_bonus, "puzzle_coin_bonus"},
                          Json::EnumName{DetailType::puzzle_prop_used, "puzzle_prop_used"}};
    }

    struct RewardData {
        std::int64_t usePoint = 0;
        std::optional<ItemData> itemData;
        bool isNewOpenCharaStage = false;

        template <class Self = RewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &Self::usePoint),
                              Json::Field("itemData", &Self::itemData),
                              Json::Field("isNewOpenCharaStage", &Self::isNewOpenCharaStage)};
        }
    };

    std::string charaCardId;
    std::string charaCardNameMsgId;
    CharaCardFrameGrade frameType{};
    std::int64_t fromUsePoint = 0;
    std::int64_t toUsePoint = 0;
    std::optional<Json::OrderedMap<DetailType, std::int32_t>> usePointGainDetatils;
    std::optional<std::vector<RewardData>> rewardDatas;

    template <class Self = CharaCardUsePointUpData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("charaCardNameMsgId", &Self::charaCardNameMsgId),
                          Json::Field("frameType", &Self::frameType),
                          Json::Field("fromUsePoint", &Self::fromUsePoint),
                          Json::Field("toUsePoint", &Self::toUsePoint),
                          Json::Field("usePointGainDetatils", &Self::usePointGainDetatils),
                          Json::Field("rewardDatas", &Self::rewardDatas)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
