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

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("areaMapBuildingId", &AreaMapBuildingData::areaMapBuildingId),
                Json::Field("areaMapBuildingName", &AreaMapBuildingData::areaMapBuildingName),
                Json::Field("areaMapBuildingStatus", &AreaMapBuildingData::areaMapBuildingStatus),
                Json::Field("openKeyStageMapName", &AreaMapBuildingData::openKeyStageMapName),
                Json::Field("playOpenSeWait", &AreaMapBuildingData::playOpenSeWait),
                Json::Field("orderNum", &AreaMapBuildingData::orderNum)};
        }
    };

    struct AreamapStagemapProgressData {
        std::int32_t stageClearCount = 0;
        std::int32_t stageCount = 0;
        std::int32_t stageChanllengeClearCount = 0;
        std::int32_t stageChanllengeCount = 0;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageClearCount", &AreamapStagemapProgressData::stageClearCount),
                Json::Field("stageCount", &AreamapStagemapProgressData::stageCount),
                Json::Field("stageChanllengeClearCount",
                            &AreamapStagemapProgressData::stageChanllengeClearCount),
                Json::Field("stageChanllengeCount",
                            &AreamapStagemapProgressData::stageChanllengeCount)};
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

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageMapId", &AreaMapStageMapIconData::stageMapId),
                Json::Field("hardStageMapId", &AreaMapStageMapIconData::hardStageMapId),
                Json::Field("stageMapType", &AreaMapStageMapIconData::stageMapType),
                Json::Field("stageMapNameMsgId", &AreaMapStageMapIconData::stageMapNameMsgId),
                Json::Field("stageMapNameColor", &AreaMapStageMapIconData::stageMapNameColor),
                Json::Field("buildingNameMsgId", &AreaMapStageMapIconData::buildingNameMsgId),
                Json::Field("isComplete", &AreaMapStageMapIconData::isComplete),
                Json::Field("isNewOpen", &AreaMapStageMapIconData::isNewOpen),
                Json::Field("orderNum", &AreaMapStageMapIconData::orderNum),
                Json::Field("areaMapStageMapInfo", &AreaMapStageMapIconData::areaMapStageMapInfo),
                Json::Field("hardStageMapInfo", &AreaMapStageMapIconData::hardStageMapInfo)};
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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("playIconId", &AreaMapPlayIconData::playIconId),
                              Json::Field("nameMsgId", &AreaMapPlayIconData::nameMsgId),
                              Json::Field("action", &AreaMapPlayIconData::action),
                              Json::Field("actionParameter", &AreaMapPlayIconData::actionParameter),
                              Json::Field("isNewOpen", &AreaMapPlayIconData::isNewOpen),
                              Json::Field("isShowList", &AreaMapPlayIconData::isShowList),
                              Json::Field("orderNum", &AreaMapPlayIconData::orderNum)};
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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("areamapFuboId", &AreaMapFuboData::areamapFuboId),
                              Json::Field("animationPosId", &AreaMapFuboData::animationPosId),
                              Json::Field("animationId", &AreaMapFuboData::animationId),
                              Json::Field("charaCardId", &AreaMapFuboData::charaCardId),
                              Json::Field("action", &AreaMapFuboData::action),
                              Json::Field("actionParameter", &AreaMapFuboData::actionParameter),
                              Json::Field("frameType", &AreaMapFuboData::frameType)};
        }
    };

    struct RankingClassPromotion {
        std::string rankingCharaGroupMsgId;
        std::string rankingCharaId;
        std::string beforeRankingClassId;
        std::string afterRankingClassId;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("rankingCharaGroupMsgId",
                            &RankingClassPromotion::rankingCharaGroupMsgId),
                Json::Field("rankingCharaId", &RankingClassPromotion::rankingCharaId),
                Json::Field("beforeRankingClassId", &RankingClassPromotion::beforeRankingClassId),
                Json::Field("afterRankingClassId", &RankingClassPromotion::afterRankingClassId)};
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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("buildingList", &AreaMapInfoResponse::buildingList),
            Json::Field("stageMapIconList", &AreaMapInfoResponse::stageMapIconList),
            Json::Field("playIconList", &AreaMapInfoResponse::playIconList),
            Json::Field("fuboList", &AreaMapInfoResponse::fuboList),
            Json::Field("newStageMapId", &AreaMapInfoResponse::newStageMapId),
            Json::Field("lastPlayedStageMapId", &AreaMapInfoResponse::lastPlayedStageMapId),
            Json::Field("currentCharaCardId", &AreaMapInfoResponse::currentCharaCardId),
            Json::Field("currentCharaCardFrameGrade",
                        &AreaMapInfoResponse::currentCharaCardFrameGrade),
            Json::Field("profileIconId", &AreaMapInfoResponse::profileIconId),
            Json::Field("loginBonusInfo", &AreaMapInfoResponse::loginBonusInfo),
            Json::Field("informationList", &AreaMapInfoResponse::informationList),
            Json::Field("footerMenu", &AreaMapInfoResponse::footerMenu),
            Json::Field("isRankingReward", &AreaMapInfoResponse::isRankingReward),
            Json::Field("rankingClassPromotionList",
                        &AreaMapInfoResponse::rankingClassPromotionList),
            Json::Field("isAllStageCleared", &AreaMapInfoResponse::isAllStageCleared)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
