#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/Parts/IGameSingleMode.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Shop {
class FuboGemShopManager;
}

namespace Zavel::Scenes::Game {

// The manager of a single play: a stage-map stage, a character stage or the tutorial puzzle.
// It answers the manager's questions from its current state and hands what differs by mode to
// its mode policy.
class GameManagerSingle : public GameManager {
public:
    enum class EState {
        Tutorial = 0,
        Start = 1,
        Move = 2,
        Cutin = 3,
        Skill = 4,
        After = 5,
        Continue = 6,
        LastBonus = 7,
        End = 8,
        RetireRequest = 9,
        FinishRequest = 10,
    };
    static constexpr int StateCount = 11;
    // Makes the mode policy of a play's mode.
    using ModeFactory = std::function<std::unique_ptr<IGameSingleMode>(GameParam::EMode mode)>;

    // Object-template setting, before Init.
    void SetModeFactory(ModeFactory factory) { modeFactory = std::move(factory); }

    void Init() override;

    void SetState(EState value);
    EState State() const { return state; }
    bool IsPauseInteractableState() const;
    bool IsContinue() const { return isContinue; }
    void IsContinue(bool value) { isContinue = value; }
    IGameSingleMode* ModeProc() const { return modeProc.get(); }
    // The last bonus cashes in every full gauge once, the main character's first, then the
    // scene cards', then the other characters'; a prop may force the main character's once.
    bool CheckLastBonus() const;
    void StartLastBonus();
    // The next skill to cash in after `prevLastBonusSkillIndex`; -1 when none is left.
    int GetStartLastBonusSkillIndex(int prevLastBonusSkillIndex) const;
    // A character skill's change candidates (its first blocks marked); none for a scene card.
    std::optional<Blocks::BlockList> SelectChangeLastBonus(int skillIndex);
    void ChangeLastBonus(int skillIndex, const Blocks::BlockList& changeList);
    Blocks::BlockList SelectAddSizeLastBonus(int skillIndex);
    void AddSizeLastBonus(const Blocks::BlockList& selectList);
    void EndLastBonus(const Blocks::BlockList& selectList);

    void SetStartState() override { SetState(EState::Tutorial); }
    void SetMoveState() override { SetState(EState::Move); }
    void setCutinState() override { SetState(EState::Cutin); }
    void SetSkillState() override { SetState(EState::Skill); }
    void SetAfterState() override { SetState(EState::After); }
    void SetEndRequestState() override { SetState(EState::FinishRequest); }
    bool IsRestart() const override { return isContinue; }

    // The continue offer: asked of the mode policy, shown by it, answered by the dialog.
    bool CheckContinue() const;
    void ShowContinueDialog();
    // True once the continue dialog has closed.
    bool IsVisibleContinueDialog() const;
    void onButtonContinueYes();
    void onButtonContinueNo();
    // The bought continue: the main skill ready, the combo timer afresh, extra time, then the
    // start state's restart.
    void ExecuteContinue();
    void ExecuteRestart(float restartTime);

    void onButtonPause();
    void OnButtonPauseClose();
    void onButtonPauseRetire();
    void onButtonPauseRetry();

protected:
    void OnApplicationPause(bool paused) override;

    void updateMission(bool forceMissionUpdate) override;
    bool isTimerStopState() const override { return state != EState::Move; }
    bool isUseSkillOk() const override { return state == EState::Move; }
    bool isAddSkillGauge() const override { return state != EState::LastBonus; }
    bool isAddComboNum() const override { return state != EState::LastBonus; }
    bool isEnableCoinCountUpSeState() const override { return state == EState::LastBonus; }
    bool isStartState() const override { return state == EState::Start; }
    void rewardProc(Blocks::BlockObject& block) override { modeProc->RewardProc(block); }
    void changeBlockSizeCallback(Blocks::BlockObject& block) override;
    std::int64_t deleteBlockListCallback(
        Blocks::BlockList& deleteList,
        const Blocks::ReplenishBonusSize& replenishBonusSize) override;
    void endFever() override;
    EResult getResult() const override;
    void initStateMachines() override;
    void initMission() override;
    // The HUD's buttons, handed to the mode policy, which knows which HUD its play shows.
    void initUIButtonAction() override;

private:
    std::int32_t getLastBonusChangeNum(bool isMainCharaSkillLastBonus) const;
    Blocks::BlockList selectChangeLastBonusChara(int skillIndex);
    void changeLastBonusChara(int skillIndex, const Blocks::BlockList& changeList);
    Blocks::BlockList selectAddSizeLastBonusChara(int skillIndex);
    Blocks::BlockList selectAddSizeLastBonusSceneCard(int skillIndex);

    ModeFactory modeFactory;
    std::unique_ptr<IGameSingleMode> modeProc;
    EState state = EState::Tutorial;
    bool isContinue = false;
    // Made when the continue offer first finds the player short of gems.
    engine::Ref<Shop::FuboGemShopManager> fuboGemShopManager;
};

}  // namespace Zavel::Scenes::Game
