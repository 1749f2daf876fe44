#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Master/Data/StagemapStageClearEffectExplanationMaster.h"
#include "Common/Master/Data/StagemapStageClearEffectSoundMaster.h"
#include "Common/Master/Data/UnlockMaster.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/FooterMenuData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/Data/StageMapInfoData.h"
#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"
#include "Common/Network/Http/Protocol/Data/StageMapStarRewardData.h"
#include "Common/Network/Http/Protocol/Data/StageMapTextEffectData.h"
#include "Common/Network/Http/Protocol/Data/StageMapType.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageMapInfoResponse {
    struct ThreeStarRewardData {
        std::string stageMapId;
        std::string stageId;
        std::string sceneCardId;
        std::string sceneCardNameMsgId;
        std::int32_t sceneCardRarity = 0;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageMapId", &ThreeStarRewardData::stageMapId),
                Json::Field("stageId", &ThreeStarRewardData::stageId),
                Json::Field("sceneCardId", &ThreeStarRewardData::sceneCardId),
                Json::Field("sceneCardNameMsgId", &ThreeStarRewardData::sceneCardNameMsgId),
                Json::Field("sceneCardRarity", &ThreeStarRewardData::sceneCardRarity)};
        }
    };

    struct ClearInfoData {
        std::optional<std::vector<Data::ItemData>> stageMapClearRewardList;
        std::optional<std::vector<Data::StageMapStarRewardData>> starRewardList;
        std::optional<std::vector<ThreeStarRewardData>> stageThreeStarRewardList;
        std::optional<std::vector<Data::StageMapTextEffectData>> stageClearTextEffectList;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageMapClearRewardList", &ClearInfoData::stageMapClearRewardList),
                Json::Field("starRewardList", &ClearInfoData::starRewardList),
                Json::Field("stageThreeStarRewardList", &ClearInfoData::stageThreeStarRewardList),
                Json::Field("stageClearTextEffectList", &ClearInfoData::stageClearTextEffectList)};
        }
    };

    struct StageMapFriendInfo {
        std::string stageId;
        std::int32_t level = 0;
        std::string nicknameText;
        std::string profielIconId;
        std::string profielTitleMsgId;
        bool isPuzzleItemUsed = false;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageId", &StageMapFriendInfo::stageId),
                Json::Field("level", &StageMapFriendInfo::level),
                Json::Field("nicknameText", &StageMapFriendInfo::nicknameText),
                Json::Field("profielIconId", &StageMapFriendInfo::profielIconId),
                Json::Field("profielTitleMsgId", &StageMapFriendInfo::profielTitleMsgId),
                Json::Field("isPuzzleItemUsed", &StageMapFriendInfo::isPuzzleItemUsed)};
        }
    };

    std::string stageMapId;
    Data::StageMapType stageMapType{};
    std::string stageMapNameMsgId;
    std::string stagemapBgm;
    std::string lastPlayStageId;
    std::string currentStageId;
    std::string modeChangeStagemapId;
    bool isModeChangeEnable = false;
    std::optional<Data::StageMapInfoData> stageMapInfo;
    std::optional<std::vector<Data::StageData>> stageDataList;
    std::optional<Json::OrderedMap<std::string, std::vector<StageMapFriendInfo>>>
        stageFriendInfoMap;
    std::optional<std::vector<Master::Data::StagemapStageClearEffectExplanationMaster>>
        clearEffectExplanationDataList =
            std::vector<Master::Data::StagemapStageClearEffectExplanationMaster>{};
    std::optional<std::vector<Master::Data::StagemapStageClearEffectSoundMaster>>
        clearEffectSoundDataList;
    std::optional<std::vector<Master::Data::UnlockMaster>> stageMapUnlockMasterList;
    std::string profielIconId;
    std::string currentCharaCardId;
    Data::CharaCardFrameGrade currentCharaCardFrameGrade{};
    bool isFirst = false;
    bool isNewClear = false;
    bool isCleared = false;
    bool isHardModeNewOpen = false;
    bool isRequestWriteStoreReview = false;
    std::optional<ClearInfoData> clearInfoData;
    std::optional<Data::StageMapPuzzleSetupData> openPuzzleSetupData;
    std::optional<Data::FooterMenuData> footerMenu;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stageMapId", &StageMapInfoResponse::stageMapId),
            Json::Field("stageMapType", &StageMapInfoResponse::stageMapType),
            Json::Field("stageMapNameMsgId", &StageMapInfoResponse::stageMapNameMsgId),
            Json::Field("stagemapBgm", &StageMapInfoResponse::stagemapBgm),
            Json::Field("lastPlayStageId", &StageMapInfoResponse::lastPlayStageId),
            Json::Field("currentStageId", &StageMapInfoResponse::currentStageId),
            Json::Field("modeChangeStagemapId", &StageMapInfoResponse::modeChangeStagemapId),
            Json::Field("isModeChangeEnable", &StageMapInfoResponse::isModeChangeEnable),
            Json::Field("stageMapInfo", &StageMapInfoResponse::stageMapInfo),
            Json::Field("stageDataList", &StageMapInfoResponse::stageDataList),
            Json::Field("stageFriendInfoMap", &StageMapInfoResponse::stageFriendInfoMap),
            Json::Field("clearEffectExplanationDataList",
                        &StageMapInfoResponse::clearEffectExplanationDataList),
            Json::Field("clearEffectSoundDataList",
                        &StageMapInfoResponse::clearEffectSoundDataList),
            Json::Field("stageMapUnlockMasterList",
                        &StageMapInfoResponse::stageMapUnlockMasterList),
            Json::Field("profielIconId", &StageMapInfoResponse::profielIconId),
            Json::Field("currentCharaCardId", &StageMapInfoResponse::currentCharaCardId),
            Json::Field("currentCharaCardFrameGrade",
                        &StageMapInfoResponse::currentCharaCardFrameGrade),
            Json::Field("isFirst", &StageMapInfoResponse::isFirst),
            Json::Field("isNewClear", &StageMapInfoResponse::isNewClear),
            Json::Field("isCleared", &StageMapInfoResponse::isCleared),
            Json::Field("isHardModeNewOpen", &StageMapInfoResponse::isHardModeNewOpen),
            Json::Field("isRequestWriteStoreReview",
                        &StageMapInfoResponse::isRequestWriteStoreReview),
            Json::Field("clearInfoData", &StageMapInfoResponse::clearInfoData),
            Json::Field("openPuzzleSetupData", &StageMapInfoResponse::openPuzzleSetupData),
            Json::Field("footerMenu", &StageMapInfoResponse::footerMenu)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
