/*
 * Declares the component through which the game manager drives the HUD by way of the IUIManager
 * interface, without depending on the UIManager class itself. The UIManager is handed in with
 * SetHud, and the overrides then forward to it. Setup therefore runs in a fixed order: SetHud
 * first, then Init, then the per-frame and event calls.
 */
#pragma once

#include "Scenes/Game/Parts/IUIManager.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

namespace UI {
// A forward declaration is enough because only a pointer is stored here; the full type is needed
// in the source file alone, which spares users of this header the UIManager's includes.
class UIManager;
}

// The HUD as the game manager reaches it.
class HudPart : public engine::Component, public IUIManager {
public:
    // Stores the pointer without taking ownership, so whoever supplies the UIManager must keep it
    // alive while this part is in use. A later call redirects all following calls to the new one.
    void SetHud(UI::UIManager* value) { hud = value; }
    // Null until SetHud has been called, so a caller that may run before then has to check it.
    UI::UIManager* Hud() const { return hud; }

    // Needs the hud already set, as the call goes straight through the pointer.
    void Init(const GameParam& gameParam, std::function<void()> onReady) override;
    void UpdateProc(float dt) override;
    void SetPause(bool pause) override;
    void SetFever(bool isFever) override;
    void SetFeverGaugeRate(float rate) override;
    void SetTime(float remainingTime, float rate, bool number) override;
    void SetCombo(int comboNum, float comboTimer) override;
    void PlayComboAnime() override;
    void SetScore(std::int64_t score) override;
    void SetFeverScore(std::int64_t score) override;
    void SetCoin(int coin) override;
    void SetBonusCoin(int coin) override;
    void SetPlayEndCountDown(bool visible) override;
    void InitMissionClearTarget(const GameParam& gameParam) override;
    void SetMissionProgress(const GameMission* mainMission,
                            const std::vector<std::shared_ptr<GameMission>>& subMissions) override;
    void ClearGameMission() override;
    void FailGameMission() override;
    // The struct is only read during the call; its functions are handed on one by one, so changing
    // the struct afterwards does not pass through this part again.
    void SetButtonAction(const GameButtonActions& actions) override;
    void SetButtonActionCharaPuzzle(const GameButtonActions& actions) override;
    void ShowPauseDialog(const GameMission* mainMission,
                         const std::vector<std::shared_ptr<GameMission>>& subMissions,
                         std::int64_t score) override;
    void ShowPauseDialogCharaPuzzle(std::int64_t score) override;
    void ShowContinueDialog(const UI::Continue::ContinueDialogParam& param) override;
    void SetPauseInteractable(bool interactable) override;
    void HidePauseDialog() override;
    void SetAfter(bool isAfter) override;
    void SetSkill(bool isSkill) override;
    void PlayFirstAnime() override;
    void SetCharaSkillGaugeCheck(bool check) override;
    void StartLastBonus() override;
    void SetCharaSkillGaugeRate(int charaIndex, float rate) override;
    void SetSceneSkillGaugeRate(int sceneCardIndex, float rate) override;
    void UseCharaSkill(int charaIndex) override;
    void UseSceneSkill(int sceneCardIndex) override;
    void PlaySceneCardEndAnime(int sceneCardIndex) override;
    engine::Vec3 GetCoinPos() const override;
    engine::Vec3 GetMiniBlockDestPos(int charaIndex, bool isCharaSkillGaugeAdd) const override;
    engine::Vec3 GetMultiCoinPos() const override;
    engine::Vec3 GetCenterPos() const override;
    engine::Vec3 GetBossGaugePos() const override;
    bool IsVisibleContinueDialog() const override;
    void HideContinueDialog() override;
    void UpdateHaveGemContinueDialog(std::int64_t haveGem) override;
    void SetEnableCharaSkillButton(int charaIndex, bool set) override;
    bool IsEnableCharaSkillButton(int charaIndex) const override;
    void SetNotUse(int charaIndex) override;
    void SetEnableSceneSkillButton(int sceneCardIndex, bool set) override;
    bool IsEnableSceneSkillButton(int sceneCardIndex) const override;
    void SetEnableSceneSkillPassive(int sceneCardIndex, bool set) override;
    engine::Vec3 GetSceneCardDestPosition(int sceneCardIndex) const override;
    void SkillActiveInfoChanged(const Skill::SkillActiveInfo& info) override;
    void SetSkillTimeAction(bool isSkillTimeAction) override;
    void SetSkillEndMovie() override;
    void SetFadeSkill(bool isFade) override;
    void SetFadeSkillCanvas(bool enable) override;
    void SetFadeMovieCanvas(bool enable) override;
    // Takes the room's values together, so the caller makes one call for what the UIManager splits
    // into several.
    void SetMultiValues(const MultiValues& values) override;
    void SetMultiUserScore(std::int64_t score) override;
    void AddMultiLog(int userNo, int size) override;
    void PlayMultiFirstAnime() override;
    void ChangeToMultiBonusTimeUI() override;
    void SetBonusPoint(int point) override;

private:
    // Not owned and never deleted here. A copy of this component would carry the same pointer, so
    // both would drive one UIManager until SetHud is called on the copy.
    UI::UIManager* hud = nullptr;
};

}  // namespace Zavel::Scenes::Game
