/*
 * Fills the description of one play, either for a single play or for a room play. Each of the two
 * ways in sets the mode, takes over the records handed to it and clears what belongs solely to the
 * other kind. A param object can therefore be filled again without carrying over old data. The
 * single play's mode is worked out from the stage's challenges, the room play's is fixed.
 */
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game {

void GameParam::Init(float limitTimeValue, std::optional<GameStageInfo> stageInfoValue,
                     std::vector<GameChestInfo> chestInfosValue,
                     std::optional<GameContinueInfo> continueInfoValue,
                     AbilityParamsPtr abilityParamsValue, GameItemInfo itemInfoValue,
                     CharaCardBGMParamPtr charaCardBGMParamValue,
                     std::vector<GameMissionPtr> gameMissionsValue,
                     std::vector<GameCharaParam> charaParamsValue,
                     std::vector<GameSceneCardParam> sceneCardParamsValue,
                     std::optional<GamePropParam> gamePropParamValue, UIParamPtr uiParamValue,
                     SkillRequireParamPtr skillRequireParamValue,
                     BlockTextureManagerPtr blockTextureManagerValue) {
    // Has to come before stageInfo is moved below: the optional would still hold a value
    // afterwards, but its moved-from stage could have lost the challenges the mode depends on.
    gameMode = GetGameMode(stageInfoValue ? &stageInfoValue->GetStageData() : nullptr);
    limitTime.Value(limitTimeValue);
    stageInfo = std::move(stageInfoValue);
    chestInfos = std::move(chestInfosValue);
    continueInfo = std::move(continueInfoValue);
    abilityParams = std::move(abilityParamsValue);
    itemInfo = itemInfoValue;
    charaCardBGMParam = std::move(charaCardBGMParamValue);
    // The vector moves, but its shared pointers still lead to the same mission objects, whose
    // progress goes on changing during the play.
    gameMissions = std::move(gameMissionsValue);
    charaParams = std::move(charaParamsValue);
    sceneCardParams = std::move(sceneCardParamsValue);
    gamePropParam = std::move(gamePropParamValue);
    uiParam = std::move(uiParamValue);
    skillRequireParam = std::move(skillRequireParamValue);
    blockTextureManager = std::move(blockTextureManagerValue);
    // A null room record is how readers can tell that no room belongs to this play.
    gameMultiInfo.reset();
}

void GameParam::MultiInit(float limitTimeValue, AbilityParamsPtr abilityParamsValue,
                          GameItemInfo itemInfoValue, CharaCardBGMParamPtr charaCardBGMParamValue,
                          std::vector<GameCharaParam> charaParamsValue,
                          std::vector<GameChestInfo> chestInfosValue,
                          std::vector<GameSceneCardParam> sceneCardParamsValue,
                          UIParamPtr uiParamValue, SkillRequireParamPtr skillRequireParamValue,
                          BlockTextureManagerPtr blockTextureManagerValue,
                          GameMultiInfoPtr gameMultiInfoValue) {
    gameMode = EMode::Multi;
    limitTime.Value(limitTimeValue);
    abilityParams = std::move(abilityParamsValue);
    itemInfo = itemInfoValue;
    charaCardBGMParam = std::move(charaCardBGMParamValue);
    charaParams = std::move(charaParamsValue);
    chestInfos = std::move(chestInfosValue);
    sceneCardParams = std::move(sceneCardParamsValue);
    uiParam = std::move(uiParamValue);
    skillRequireParam = std::move(skillRequireParamValue);
    blockTextureManager = std::move(blockTextureManagerValue);
    gameMultiInfo = std::move(gameMultiInfoValue);
    // Resetting these makes StageInfo, ContinueInfo and GetGamePropParam answer null and leaves
    // GameMissions empty, so readers must allow for that in a room play.
    stageInfo.reset();
    continueInfo.reset();
    gameMissions.clear();
    gamePropParam.reset();
}

GameParam::EMode GameParam::GetGameMode(const StageData* stageData) {
    using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    if (!stageData) {
        return EMode::CharaPuzzle;
    }
    const auto& challenges = stageData->challengeList;
    // Only the first challenge can make a boss stage: with three challenges and the boss condition
    // on the second, the result is Mission. A missing or empty list also ends as Mission, since
    // neither test matches.
    if (challenges && !challenges->empty()) {
        const auto& master = challenges->front().stageChallengeMaster;
        if (master && master->conditionType == ConditionType::boss) {
            return EMode::Boss;
        }
    }
    if (challenges && challenges->size() == 1) {
        return EMode::Introduction;
    }
    return EMode::Mission;
}

}  // namespace Zavel::Scenes::Game
