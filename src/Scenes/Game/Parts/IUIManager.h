#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Scenes/Game/Parts/GameButtonActions.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game {

class GameMission;
class GameParam;
namespace Skill {
struct SkillActiveInfo;
}
namespace UI::Continue {
class ContinueDialogParam;
}

// What the game manager asks of the play's HUD.
class IUIManager {
public:
    virtual ~IUIManager() = default;
    // onReady runs once the HUD has placed its parts.
    virtual void Init(const GameParam& gameParam, std::function<void()> onReady) = 0;
    virtual void UpdateProc(float dt) = 0;
    virtual void SetPause(bool pause) = 0;
    virtual void SetFever(bool isFever) = 0;
    virtual void SetFeverGaugeRate(float rate) = 0;
    virtual void SetTime(float remainingTime, float rate, bool number) = 0;
    virtual void SetCombo(int comboNum, float comboTimer) = 0;
    virtual void PlayComboAnime() = 0;
    virtual void SetScore(std::int64_t score) = 0;
    virtual void SetFeverScore(std::int64_t score) = 0;
    // The coins that have reached the counter: the single play's count, the room play's bonus.
    virtual void SetCoin(int coin) = 0;
    virtual void SetBonusCoin(int coin) = 0;
    virtual void SetPlayEndCountDown(bool visible) = 0;
    virtual void InitMissionClearTarget(const GameParam& gameParam) = 0;
    // The missions' progress; the main mission is none in a play without missions.
    virtual void SetMissionProgress(
        const GameMission* mainMission,
        const std::vector<std::shared_ptr<GameMission>>& subMissions) = 0;
    // The clear challenge was met (its animation and circle show) or lost again.
    virtual void ClearGameMission() = 0;
    virtual void FailGameMission() = 0;
    // The buttons' actions: the stage map's and tutorial's HUD, or the character stage's.
    virtual void SetButtonAction(const GameButtonActions& actions) = 0;
    virtual void SetButtonActionCharaPuzzle(const GameButtonActions& actions) = 0;
    virtual void ShowPauseDialog(const GameMission* mainMission,
                                 const std::vector<std::shared_ptr<GameMission>>& subMissions,
                                 std::int64_t score) = 0;
    virtual void ShowPauseDialogCharaPuzzle(std::int64_t score) = 0;
    virtual void ShowContinueDialog(const UI::Continue::ContinueDialogParam& param) = 0;
    virtual void SetPauseInteractable(bool interactable) = 0;
    virtual void HidePauseDialog() = 0;
    virtual void SetAfter(bool isAfter) = 0;
    virtual void SetSkill(bool isSkill) = 0;
    virtual void PlayFirstAnime() = 0;
    virtual void SetCharaSkillGaugeCheck(bool check) = 0;
    // The last bonus's banner.
    virtual void StartLastBonus() = 0;
    // The skill-card bars: a gauge's fill and a card whose skill was used.
    virtual void SetCharaSkillGaugeRate(int charaIndex, float rate) = 0;
    virtual void SetSceneSkillGaugeRate(int sceneCardIndex, float rate) = 0;
    virtual void UseCharaSkill(int charaIndex) = 0;
    virtual void UseSceneSkill(int sceneCardIndex) = 0;
    virtual void PlaySceneCardEndAnime(int sceneCardIndex) = 0;
    virtual engine::Vec3 GetCoinPos() const = 0;
    // Where a tapped block's mini block flies: its character's card, or the fever gauge.
    virtual engine::Vec3 GetMiniBlockDestPos(int charaIndex, bool isCharaSkillGaugeAdd) const = 0;
    virtual engine::Vec3 GetMultiCoinPos() const = 0;
    // Where a scored boss's support shot lands.
    virtual engine::Vec3 GetBossGaugePos() const = 0;
    // The board's centre on the play field.
    virtual engine::Vec3 GetCenterPos() const = 0;
    // The continue dialog (a HUD without one never shows it).
    virtual bool IsVisibleContinueDialog() const { return false; }
    virtual void HideContinueDialog() {}
    virtual void UpdateHaveGemContinueDialog(std::int64_t /*haveGem*/) {}

    // The skill-card bars' buttons (a HUD without them has none enabled).
    virtual void SetEnableCharaSkillButton(int /*charaIndex*/, bool /*set*/) {}
    virtual bool IsEnableCharaSkillButton(int /*charaIndex*/) const { return false; }
    // A support character's card is spent for the rest of the play.
    virtual void SetNotUse(int /*charaIndex*/) {}
    virtual void SetEnableSceneSkillButton(int /*sceneCardIndex*/, bool /*set*/) {}
    virtual bool IsEnableSceneSkillButton(int /*sceneCardIndex*/) const { return false; }
    virtual void SetEnableSceneSkillPassive(int /*sceneCardIndex*/, bool /*set*/) {}
    virtual engine::Vec3 GetSceneCardDestPosition(int /*sceneCardIndex*/) const { return {}; }
    // What a running skill shows: the timed skill's rules, its main effect, the end of its movie
    // and the fades behind it.
    virtual void SkillActiveInfoChanged(const Skill::SkillActiveInfo& /*info*/) {}
    virtual void SetSkillTimeAction(bool /*isSkillTimeAction*/) {}
    virtual void SetSkillEndMovie() {}
    virtual void SetFadeSkill(bool /*isFade*/) {}
    virtual void SetFadeSkillCanvas(bool /*enable*/) {}
    virtual void SetFadeMovieCanvas(bool /*enable*/) {}

    // The room play's widgets; a single play's HUD has none.
    struct MultiValues {
        std::int64_t totalScore = 0;
        int bigBlockSize = 0;
        int explosionCount = 0;
        int chestCount = 0;
        int bigBlockUserNo = 0;
        const std::vector<int>* dropOutUserNoList = nullptr;
        bool isAlertBigBlock = false;
    };
    virtual void SetMultiValues(const MultiValues& /*values*/) {}
    // The player's own score beside the room's, after each score the player makes.
    virtual void SetMultiUserScore(std::int64_t /*score*/) {}
    virtual void AddMultiLog(int /*userNo*/, int /*size*/) {}
    virtual void PlayMultiFirstAnime() {}
    virtual void ChangeToMultiBonusTimeUI() {}
    // The bonus game's points so far.
    virtual void SetBonusPoint(int /*point*/) {}
};

}  // namespace Zavel::Scenes::Game
