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

        template <class Self = ThreeStarRewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("stageMapId", &Self::stageMapId),
                              Json::Field("stageId", &Self::stageId),
                              Json::Field("sceneCardId", &Self::sceneCardId),
                              Json::Field("sceneCardNameMsgId", &Self::sceneCardNameMsgId),
                              Json::Field("sceneCardRarity", &Self::sceneCardRarity)};
        }
    };

    struct ClearInfoData {
        std::optional<std::vector<Data::ItemData>> stageMapClearRewardList;
        std::optional<std::vector<Data::StageMapStarRewardData>> starRewardList;
        std::optional<std::vector<ThreeStarRewardData>> stageThreeStarRewardList;
        std::optional<std::vector<Data::StageMapTextEffectData>> stageClearTextEffectList;

        template <class Self = ClearInfoData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageMapClearRewardList", &Self::stageMapClearRewardList),
                Json::Field("starRewardList", &Self::starRewardList),
                Json::Field("stageThreeStarRewardList", &Self::stageThreeStarRewardList),
                Json::Field("stageClearTextEffectList", &Self::stageClearTextEffectList)};
        }
    };

    struct StageMapFriendInfo {
        std::string stageId;
        std::int32_t level = 0;
        std::string nicknameText;
        std::string profielIconId;
        std::string profielTitleMsgId;
        bool isPuzzleItemUsed = false;

        template <class Self = StageMapFriendInfo>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("stageId", &Self::stageId),
                              Json::Field("level", &Self::level),
                              Json::Field("nicknameText", &Self::nicknameText),
                              Json::Field("profielIconId", &Self::profielIconId),
                              Json::Field("profielTitleMsgId", &Self::profielTitleMsgId),
                              Json::Field("isPuzzleItemUsed", &Self::isPuzzleItemUsed)};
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

    template <class Self = StageMapInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stageMapId", &Self::stageMapId),
            Json::Field("stageMapType", &Self::stageMapType),
            Json::Field("stageMapNameMsgId", &Self::stageMapNameMsgId),
            Json::Field("stagemapBgm", &Self::stagemapBgm),
            Json::Field("lastPlayStageId", &Self::lastPlayStageId),
            Json::Field("currentStageId", &Self::currentStageId),
            Json::Field("modeChangeStagemapId", &Self::modeChangeStagemapId),
            Json::Field("isModeChangeEnable", &Self::isModeChangeEnable),
            Json::Field("stageMapInfo", &Self::stageMapInfo),
            Json::Field("stageDataList", &Self::stageDataList),
            Json::Field("stageFriendInfoMap", &Self::stageFriendInfoMap),
            Json::Field("clearEffectExplanationDataList", &Self::clearEffectExplanationDataList),
            Json::Field("clearEffectSoundDataList", &Self::clearEffectSoundDataList),
            Json::Field("stageMapUnlockMasterList", &Self::stageMapUnlockMasterList),
            Json::Field("profielIconId", &Self::profielIconId),
            Json::Field("currentCharaCardId", &Self::currentCharaCardId),
            Json::Field("currentCharaCardFrameGrade", &Self::currentCharaCardFrameGrade),
            Json::Field("isFirst", &Self::isFirst),
            Json::Field("isNewClear", &Self::isNewClear),
            Json::Field("isCleared", &Self::isCleared),
            Json::Field("isHardModeNewOpen", &Self::isHardModeNewOpen),
            Json::Field("isRequestWriteStoreReview", &Self::isRequestWriteStoreReview),
            Json::Field("clearInfoData", &Self::clearInfoData),
            Json::Field("openPuzzleSetupData", &Self::openPuzzleSetupData),
            Json::Field("footerMenu", &Self::footerMenu)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
