#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/FooterMenuData.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/Network/Http/Protocol/Data/LoginBonusInfoData.h"
#include "Common/Network/Http/Protocol/Data/StageMapType.h"

namespace Zavel::Common::Network::Http::Protocol {

struct AreaMapInfoResponse {
    enum class AreaMapBuildingStatus { not_open = 0, open = 1, new_open = 2 };
    friend constexpr auto EnumNames(AreaMapBuildingStatus) {
        return std::array{Json::EnumName{AreaMapBuildingStatus::not_open, "not_open"},
                          Json::EnumName{AreaMapBuildingStatus::open, "open"},
                          Json::EnumName{AreaMapBuildingStatus::new_open, "new_open"}};
    }

    struct AreaMapBuildingData {
        std::string areaMapBuildingId;
        std::string areaMapBuildingName;
        AreaMapBuildingStatus areaMapBuildingStatus{};
        std::string openKeyStageMapName;
        std::int64_t playOpenSeWait = 0;
        std::int32_t orderNum = 0;

        template <class Self = AreaMapBuildingData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("areaMapBuildingId", &Self::areaMapBuildingId),
                              Json::Field("areaMapBuildingName", &Self::areaMapBuildingName),
                              Json::Field("areaMapBuildingStatus", &Self::areaMapBuildingStatus),
                              Json::Field("openKeyStageMapName", &Self::openKeyStageMapName),
                              Json::Field("playOpenSeWait", &Self::playOpenSeWait),
                              Json::Field("orderNum", &Self::orderNum)};
        }
    };

    struct AreamapStagemapProgressData {
        std::int32_t stageClearCount = 0;
        std::int32_t stageCount = 0;
        std::int32_t stageChanllengeClearCount = 0;
        std::int32_t stageChanllengeCount = 0;

        template <class Self = AreamapStagemapProgressData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageClearCount", &Self::stageClearCount),
                Json::Field("stageCount", &Self::stageCount),
                Json::Field("stageChanllengeClearCount", &Self::stageChanllengeClearCount),
                Json::Field("stageChanllengeCount", &Self::stageChanllengeCount)};
        }
    };

    struct AreaMapStageMapIconData {
        std::string stageMapId;
        std::string hardStageMapId;
        Data::StageMapType stageMapType{};
        std::string stageMapNameMsgId;
        std::string stageMapNameColor;
        std::string buildingNameMsgId;
        bool isComplete = false;
        bool isNewOpen = false;
        std::int32_t orderNum = 0;
        std::optional<AreamapStagemapProgressData> areaMapStageMapInfo;
        std::optional<AreamapStagemapProgressData> hardStageMapInfo;

        template <class Self = AreaMapStageMapIconData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("stageMapId", &Self::stageMapId),
                              Json::Field("hardStageMapId", &Self::hardStageMapId),
                              Json::Field("stageMapType", &Self::stageMapType),
                              Json::Field("stageMapNameMsgId", &Self::stageMapNameMsgId),
                              Json::Field("stageMapNameColor", &Self::stageMapNameColor),
                              Json::Field("buildingNameMsgId", &Self::buildingNameMsgId),
                              Json::Field("isComplete", &Self::isComplete),
                              Json::Field("isNewOpen", &Self::isNewOpen),
                              Json::Field("orderNum", &Self::orderNum),
                              Json::Field("areaMapStageMapInfo", &Self::areaMapStageMapInfo),
                              Json::Field("hardStageMapInfo", &Self::hardStageMapInfo)};
        }
    };

    struct AreaMapPlayIconData {
        enum class ActionType { charastage = 0, multistage = 1, fubofubojinja = 2 };
        friend constexpr auto EnumNames(ActionType) {
            return std::array{Json::EnumName{ActionType::charastage, "charastage"},
                              Json::EnumName{ActionType::multistage, "multistage"},
                              Json::EnumName{ActionType::fubofubojinja, "fubofubojinja"}};
        }

        std::string playIconId;
        std::string nameMsgId;
        AreaMapPlayIconData::ActionType action{};
        std::string actionParameter;
        bool isNewOpen = false;
        bool isShowList = false;
        std::int32_t orderNum = 0;

        template <class Self = AreaMapPlayIconData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("playIconId", &Self::playIconId),
                              Json::Field("nameMsgId", &Self::nameMsgId),
                              Json::Field("action", &Self::action),
                              Json::Field("actionParameter", &Self::actionParameter),
                              Json::Field("isNewOpen", &Self::isNewOpen),
                              Json::Field("isShowList", &Self::isShowList),
                              Json::Field("orderNum", &Self::orderNum)};
        }
    };

    struct AreaMapFuboData {
        enum class ActionType { none = 0, characardusepoint = 1, playSkit = 2 };
        friend constexpr auto EnumNames(ActionType) {
            return std::array{Json::EnumName{ActionType::none, "none"},
                              Json::EnumName{ActionType::characardusepoint, "characardusepoint"},
                              Json::EnumName{ActionType::playSkit, "playSkit"}};
        }

        std::string areamapFuboId;
        std::string animationPosId;
        std::string animationId;
        std::string charaCardId;
        AreaMapFuboData::ActionType action{};
        std::string actionParameter;
        Data::CharaCardFrameGrade frameType{};

        template <class Self = AreaMapFuboData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("areamapFuboId", &Self::areamapFuboId),
                              Json::Field("animationPosId", &Self::animationPosId),
                              Json::Field("animationId", &Self::animationId),
                              Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("action", &Self::action),
                              Json::Field("actionParameter", &Self::actionParameter),
                              Json::Field("frameType", &Self::frameType)};
        }
    };

    struct RankingClassPromotion {
        std::string rankingCharaGroupMsgId;
        std::string rankingCharaId;
        std::string beforeRankingClassId;
        std::string afterRankingClassId;

        template <class Self = RankingClassPromotion>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("rankingCharaGroupMsgId", &Self::rankingCharaGroupMsgId),
                              Json::Field("rankingCharaId", &Self::rankingCharaId),
                              Json::Field("beforeRankingClassId", &Self::beforeRankingClassId),
                              Json::Field("afterRankingClassId", &Self::afterRankingClassId)};
        }
    };

    std::optional<std::vector<AreaMapBuildingData>> buildingList =
        std::vector<AreaMapBuildingData>{};
    std::optional<std::vector<AreaMapStageMapIconData>> stageMapIconList =
        std::vector<AreaMapStageMapIconData>{};
    std::optional<std::vector<AreaMapPlayIconData>> playIconList =
        std::vector<AreaMapPlayIconData>{};
    std::optional<std::vector<AreaMapFuboData>> fuboList = std::vector<AreaMapFuboData>{};
    std::string newStageMapId;
    std::string lastPlayedStageMapId;
    std::string currentCharaCardId;
    Data::CharaCardFrameGrade currentCharaCardFrameGrade{};
    std::string profileIconId;
    std::optional<Data::LoginBonusInfoData> loginBonusInfo;
    std::optional<std::vector<Data::InformationData>> informationList;
    std::optional<Data::FooterMenuData> footerMenu;
    bool isRankingReward = false;
    std::optional<std::vector<RankingClassPromotion>> rankingClassPromotionList;
    bool isAllStageCleared = false;

    template <class Self = AreaMapInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("buildingList", &Self::buildingList),
            Json::Field("stageMapIconList", &Self::stageMapIconList),
            Json::Field("playIconList", &Self::playIconList),
            Json::Field("fuboList", &Self::fuboList),
            Json::Field("newStageMapId", &Self::newStageMapId),
            Json::Field("lastPlayedStageMapId", &Self::lastPlayedStageMapId),
            Json::Field("currentCharaCardId", &Self::currentCharaCardId),
            Json::Field("currentCharaCardFrameGrade", &Self::currentCharaCardFrameGrade),
            Json::Field("profileIconId", &Self::profileIconId),
            Json::Field("loginBonusInfo", &Self::loginBonusInfo),
            Json::Field("informationList", &Self::informationList),
            Json::Field("footerMenu", &Self::footerMenu),
            Json::Field("isRankingReward", &Self::isRankingReward),
            Json::Field("rankingClassPromotionList", &Self::rankingClassPromotionList),
            Json::Field("isAllStageCleared", &Self::isAllStageCleared)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
