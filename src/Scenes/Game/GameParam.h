#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Utility/CryptoFloat.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameChestInfo.h"
#include "Scenes/Game/GameContinueInfo.h"
#include "Scenes/Game/GameItemInfo.h"
#include "Scenes/Game/GamePropParam.h"
#include "Scenes/Game/GameSceneCardParam.h"
#include "Scenes/Game/GameStageInfo.h"

namespace Zavel::Scenes::Game {

// Records of the HUD, the skills, the sound, the missions and the room that the play only
// carries from the scene to their readers.
class CharaCardBGMParam;
class GameMission;
class GameMultiInfo;
namespace Blocks {
class BlockTextureManager;
}
namespace PropItem {
class GameAbilityParams;
}
namespace Skill {
class SkillRequireParam;
}
namespace UI {
class UIParam;
}

// What one play is: built once by the game scene before the game manager starts, read by every
// part of the play and changed by none.
class GameParam {
public:
    enum class EMode : int { Mission = 0, Boss = 1, Multi = 2, CharaPuzzle = 3, Introduction = 4 };

    using StageData = GameStageInfo::StageData;
    using AbilityParamsPtr = std::shared_ptr<const PropItem::GameAbilityParams>;
    using CharaCardBGMParamPtr = std::shared_ptr<const CharaCardBGMParam>;
    using GameMissionPtr = std::shared_ptr<GameMission>;
    using UIParamPtr = std::shared_ptr<const UI::UIParam>;
    using SkillRequireParamPtr = std::shared_ptr<const Skill::SkillRequireParam>;
    using BlockTextureManagerPtr = std::shared_ptr<Blocks::BlockTextureManager>;
    using GameMultiInfoPtr = std::shared_ptr<const GameMultiInfo>;

    // A single play; the mode follows from the stage (none for a character stage).
    void Init(float limitTimeValue, std::optional<GameStageInfo> stageInfoValue,
              std::vector<GameChestInfo> chestInfosValue,
              std::optional<GameContinueInfo> continueInfoValue,
              AbilityParamsPtr abilityParamsValue, GameItemInfo itemInfoValue,
              CharaCardBGMParamPtr charaCardBGMParamValue,
              std::vector<GameMissionPtr> gameMissionsValue,
              std::vector<GameCharaParam> charaParamsValue,
              std::vector<GameSceneCardParam> sceneCardParamsValue,
              std::optional<GamePropParam> gamePropParamValue, UIParamPtr uiParamValue,
              SkillRequireParamPtr skillRequireParamValue,
              BlockTextureManagerPtr blockTextureManagerValue);
    // A room play: no stage, continue, missions or props.
    void MultiInit(float limitTimeValue, AbilityParamsPtr abilityParamsValue,
                   GameItemInfo itemInfoValue, CharaCardBGMParamPtr charaCardBGMParamValue,
                   std::vector<GameCharaParam> charaParamsValue,
                   std::vector<GameChestInfo> chestInfosValue,
                   std::vector<GameSceneCardParam> sceneCardParamsValue, UIParamPtr uiParamValue,
                   SkillRequireParamPtr skillRequireParamValue,
                   BlockTextureManagerPtr blockTextureManagerValue,
                   GameMultiInfoPtr gameMultiInfoValue);

    // No stage: a character stage. A boss first challenge wins over a single challenge, which
    // marks the tutorial puzzle's made-up stage.
    static EMode GetGameMode(const StageData* stageData);

    EMode GameMode() const { return gameMode; }
    float LimitTime() const { return limitTime.Value(); }
    void LimitTime(float value) { limitTime.Value(value); }
    const GameStageInfo* StageInfo() const { return stageInfo ? &*stageInfo : nullptr; }
    const std::vector<GameChestInfo>& ChestInfos() const { return chestInfos; }
    const GameContinueInfo* ContinueInfo() const { return continueInfo ? &*continueInfo : nullptr; }
    // The continue offer raises the high scores as the play passes them.
    GameContinueInfo* ContinueInfo() { return continueInfo ? &*continueInfo : nullptr; }
    const PropItem::GameAbilityParams* AbilityParams() const { return abilityParams.get(); }
    const GameItemInfo& ItemInfo() const { return itemInfo; }
    const CharaCardBGMParam* GetCharaCardBGMParam() const { return charaCardBGMParam.get(); }
    const std::vector<GameMissionPtr>& GameMissions() const { return gameMissions; }
    const std::vector<GameCharaParam>& CharaParams() const { return charaParams; }
    const std::vector<GameSceneCardParam>& SceneCardParams() const { return sceneCardParams; }
    const GamePropParam* GetGamePropParam() const {
        return gamePropParam ? &*gamePropParam : nullptr;
    }
    const UI::UIParam* GetUIParam() const { return uiParam.get(); }
    const Skill::SkillRequireParam* GetSkillRequireParam() const { return skillRequireParam.get(); }
    Blocks::BlockTextureManager* GetBlockTextureManager() const {
        return blockTextureManager.get();
    }
    const GameMultiInfo* GetGameMultiInfo() const { return gameMultiInfo.get(); }
    // The main character; none before the characters are stored.
    const GameCharaParam* MainCharaParam() const {
        return charaParams.empty() ? nullptr : &charaParams.front();
    }

private:
    EMode gameMode = EMode::Mission;
    Zavel::Common::Utility::CryptoFloat limitTime{60.0f};
    std::optional<GameStageInfo> stageInfo;
    std::vector<GameChestInfo> chestInfos;
    std::optional<GameContinueInfo> continueInfo;
    AbilityParamsPtr abilityParams;
    GameItemInfo itemInfo;
    CharaCardBGMParamPtr charaCardBGMParam;
    std::vector<GameMissionPtr> gameMissions;
    std::vector<GameCharaParam> charaParams;
    std::vector<GameSceneCardParam> sceneCardParams;
    std::optional<GamePropParam> gamePropParam;
    UIParamPtr uiParam;
    SkillRequireParamPtr skillRequireParam;
    BlockTextureManagerPtr blockTextureManager;
    GameMultiInfoPtr gameMultiInfo;
};

}  // namespace Zavel::Scenes::Game
