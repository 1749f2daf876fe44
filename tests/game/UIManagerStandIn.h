/*
 * Implements the HUD interface without drawing: a call appends a line to a trace, overwrites a
 * public field, does both, or does nothing. The trace belongs to the caller and may be shared with
 * other writers, so the order of its lines gives the order of calls across objects. Fields hold
 * only the latest value, and position getters answer with fixed points. The continue dialog is the
 * one piece of state that is also answered back through the interface.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/Parts/IUIManager.h"
#include "Scenes/Game/UI/Continue/ContinueDialogParam.h"

namespace Zavel::Scenes::Game {

// Stands in for the HUD: records the calls the play's order depends on and keeps the latest
// values it was shown.
class UIManagerStandIn : public IUIManager {
public:
    // The vector is held by reference, so it must outlive this object.
    explicit UIManagerStandIn(std::vector<std::string>& trace) : trace(trace) {}

    // Runs onReady before returning, so the caller goes on inside its own Init call, and "ui.Init"
    // stands ahead of whatever the callback traces. An empty onReady would throw.
    void Init(const GameParam&, std::function<void()> onReady) override {
        trace.push_back("ui.Init");
        onReady();
    }
    void UpdateProc(float) override { trace.push_back("ui.UpdateProc"); }
    void SetPause(bool pause) override { trace.push_back(pause ? "ui.Pause" : "ui.Resume"); }
    // Leaves no line in the trace: a fever switched on and off between two looks at the field goes
    // unseen.
    void SetFever(bool isFever) override { fever = isFever; }
    void SetFeverGaugeRate(float rate) override { feverGaugeRate = rate; }
    void SetTime(float remaining, float rate, bool) override {
        time = remaining;
        timeRate = rate;
    }
    void SetCombo(int, float) override {}
    void PlayComboAnime() override { trace.push_back("ui.PlayComboAnime"); }
    void SetScore(std::int64_t value) override { score = value; }
    void SetFeverScore(std::int64_t value) override { feverScore = value; }
    void SetCoin(int value) override { coin = value; }
    void SetBonusCoin(int value) override { bonusCoin = value; }
    void SetPlayEndCountDown(bool visible) override { endCountDown = visible; }
    void InitMissionClearTarget(const GameParam&) override {
        trace.push_back("ui.InitMissionClearTarget");
    }
    // Writes one line: the main mission first if there is one, then the subs in order, each as
    // progress/norm. A main at 5 of 10 with subs at 1 of 3 and 2 of 4 gives "ui.SetMissionProgress
    // 5/10 1/3 2/4". A null main leaves no mark, so the first pair is then the first sub's.
    void SetMissionProgress(const GameMission* mainMission,
                            const std::vector<std::shared_ptr<GameMission>>& subMissions) override {
        std::string row = "ui.SetMissionProgress";
        if (mainMission) {
            row += " " + std::to_string(mainMission->VisibleProgress()) + "/" +
                   std::to_string(mainMission->Norm());
        }
        for (const auto& sub : subMissions) {
            row += " " + std::to_string(sub->VisibleProgress()) + "/" + std::to_string(sub->Norm());
        }
        trace.push_back(row);
    }
    void ClearGameMission() override { trace.push_back("ui.ClearGameMission"); }
    void FailGameMission() override { trace.push_back("ui.FailGameMission"); }
    // Shares the actions field with the CharaPuzzle variant below: the later call wins, and only
    // the trace tells which of the two it was.
    void SetButtonAction(const GameButtonActions& value) override {
        trace.push_back("ui.SetButtonAction");
        actions = value;
    }
    void SetButtonActionCharaPuzzle(const GameButtonActions& value) override {
        trace.push_back("ui.SetButtonActionCharaPuzzle");
        actions = value;
    }
    // Traces the number of subs and then the value, with a suffix only when the main mission is
    // null: two subs, 500 and no main give "ui.ShowPauseDialog 2 500 no main".
    void ShowPauseDialog(const GameMission* mainMission,
                         const std::vector<std::shared_ptr<GameMission>>& subMissions,
                         std::int64_t value) override {
        trace.push_back("ui.ShowPauseDialog " + std::to_string(subMissions.size()) + " " +
                        std::to_string(value) + (mainMission ? "" : " no main"));
    }
    void ShowPauseDialogCharaPuzzle(std::int64_t value) override {
        trace.push_back("ui.ShowPauseDialogCharaPuzzle " + std::to_string(value));
    }
    // The param is copied, so a test can read it after the caller's object is gone. The dialog
    // counts as visible from here until HideContinueDialog.
    void ShowContinueDialog(const UI::Continue::ContinueDialogParam& param) override {
        trace.push_back("ui.ShowContinueDialog " +
                        std::to_string(static_cast<int>(param.GetConditionType())));
        continueParam = param;
        continueDialog = true;
    }
    void SetPauseInteractable(bool interactable) override { pauseInteractable = interactable; }
    void SetAfter(bool isAfter) override {
        after = isAfter;
        trace.push_back(isAfter ? "ui.SetAfter" : "ui.SetAfter off");
    }
    void SetSkill(bool isSkill) override { skill = isSkill; }
    void HidePauseDialog() override { trace.push_back("ui.HidePauseDialog"); }
    void PlayFirstAnime() override { trace.push_back("ui.PlayFirstAnime"); }
    void SetCharaSkillGaugeCheck(bool) override {}
    void StartLastBonus() override { trace.push_back("ui.StartLastBonus"); }
    // The cast cuts the rate toward zero, so 0.99 is traced as 0 and 1.0 as 1: a partly filled
    // gauge reads like an empty one.
    void SetCharaSkillGaugeRate(int charaIndex, float rate) override {
        trace.push_back("ui.SetCharaSkillGaugeRate " + std::to_string(charaIndex) + " " +
                        std::to_string(static_cast<int>(rate)));
    }
    void SetSceneSkillGaugeRate(int sceneCardIndex, float rate) override {
        trace.push_back("ui.SetSceneSkillGaugeRate " + std::to_string(sceneCardIndex) + " " +
                        std::to_string(static_cast<int>(rate)));
    }
    void SetEnableCharaSkillButton(int charaIndex, bool set) override {
        trace.push_back("ui.SetEnableCharaSkillButton " + std::to_string(charaIndex) +
                        (set ? " on" : " off"));
    }
    void UseCharaSkill(int charaIndex) override {
        trace.push_back("ui.UseCharaSkill " + std::to_string(charaIndex));
    }
    void UseSceneSkill(int sceneCardIndex) override {
        trace.push_back("ui.UseSceneSkill " + std::to_string(sceneCardIndex));
    }
    void PlaySceneCardEndAnime(int sceneCardIndex) override {
        trace.push_back("ui.PlaySceneCardEndAnime " + std::to_string(sceneCardIndex));
    }
    // No other fixed point here has these coordinates, so a test can tell from a position which
    // getter it came from.
    engine::Vec3 GetCoinPos() const override { return {1, 2, 0}; }
    // A character's card sits at (10 + index, 20), the fever gauge at (-10, 20).
    engine::Vec3 GetMiniBlockDestPos(int charaIndex, bool isCharaSkillGaugeAdd) const override {
        // Index 2 with the flag set gives (12, 20, 0); without the flag the index plays no part.
        return isCharaSkillGaugeAdd ? engine::Vec3{10.0f + static_cast<float>(charaIndex), 20, 0}
                                    : engine::Vec3{-10, 20, 0};
    }
    engine::Vec3 GetMultiCoinPos() const override { return {3, 4, 0}; }
    engine::Vec3 GetCenterPos() const override { return {0, 0, 0}; }
    engine::Vec3 GetBossGaugePos() const override { return {-2, 5, 0}; }
    bool IsVisibleContinueDialog() const override { return continueDialog; }
    // Clears only the visible flag. continueParam keeps the last dialog's values, so a filled
    // param does not mean that the dialog is open.
    void HideContinueDialog() override {
        trace.push_back("ui.HideContinueDialog");
        continueDialog = false;
    }
    // The new count goes to the trace alone; continueParam still holds what the dialog was opened
    // with.
    void UpdateHaveGemContinueDialog(std::int64_t haveGem) override {
        trace.push_back("ui.UpdateHaveGemContinueDialog " + std::to_string(haveGem));
    }

    // The numbers below start at -1, so a value that was never shown can be told from a shown 0.
    // The flags start at false, which can therefore also mean never set.
    bool fever = false;
    float feverGaugeRate = -1;
    float time = -1;
    float timeRate = -1;
    bool endCountDown = false;
    bool pauseInteractable = false;
    bool after = false;
    bool skill = false;
    std::int64_t score = -1;
    std::int64_t feverScore = -1;
    int coin = -1;
    int bonusCoin = -1;
    bool continueDialog = false;
    GameButtonActions actions;
    std::optional<UI::Continue::ContinueDialogParam> continueParam;

private:
    std::vector<std::string>& trace;
};

}  // namespace Zavel::Scenes::Game
