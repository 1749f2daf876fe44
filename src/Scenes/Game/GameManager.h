#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Scenes/Game/Animation/GameAnimation.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/ReplenishBonusSize.h"
#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameCombo.h"
#include "Scenes/Game/GameFever.h"
#include "Scenes/Game/GameManagerParam.h"
#include "Scenes/Game/GameManagerState.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameTimer.h"
#include "Scenes/Game/Parts/IGameCoinManager.h"
#include "Scenes/Game/Parts/IGameInput.h"
#include "Scenes/Game/Parts/IGameRecord.h"
#include "Scenes/Game/Parts/IGameSound.h"
#include "Scenes/Game/Parts/ISkillManager.h"
#include "Scenes/Game/Parts/ITutorialAdvice.h"
#include "Scenes/Game/Parts/IUIManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class PointEffector2D;
class SceneObject;
}  // namespace engine

namespace Zavel::Scenes {
class SceneDataPack;
}

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockEffectManager;
class BlockGenerator;
class BlockList;
class BlockObject;
class BlockManager;
struct BoardTuning;
}  // namespace Blocks
namespace Skill {
struct SkillPassiveInfo;
}
class GameEffectManager;
class GameFeverParam;
namespace Skill {
struct SkillActiveInfo;
struct SkillPassiveInfo;
}  // namespace Skill
class GameScoreManager;

// The component that runs one play. The game scene makes it from its object template, hands it
// the play's parameters and initialises it; its first state is entered once the scene is open.
// Each frame it steps, in this order: touch, state, skills, board, effects, coins, sound,
// missions and HUD. A part the template does not carry is skipped.
class GameManager : public engine::Component {
public:
    using AnimationKind = Animation::GameAnimation::Kind;
    enum class EResult { None = 0, Stagemap = 1, Setup = 2, Success = 3, Failed = 4 };
    static constexpr int PlayEndCountDownTime = GameTimer::PlayEndCountDownTime;

    // What the object template carries; the fever tuning outlives the manager.
    struct Parts {
        const GameManagerParam* managerParam = nullptr;
        const GameFeverParam* feverParam = nullptr;
        engine::PointEffector2D* fieldEffector = nullptr;
        // The board, below the manager so that it goes first (its end finalises the generator
        // the manager owns), with its tuning and effects.
        Blocks::BlockManager* blockManager = nullptr;
        const Blocks::BoardTuning* boardTuning = nullptr;
        Blocks::BlockEffectManager* blockEffectManager = nullptr;
        GameEffectManager* effectManager = nullptr;
        GameScoreManager* scoreManager = nullptr;
        Animation::GameAnimation* gameAnimation = nullptr;
        IUIManager* uiManager = nullptr;
        ISkillManager* skillManager = nullptr;
        IGameInput* gameInput = nullptr;
        IGameCoinManager* coinManager = nullptr;
        IGameSound* gameSound = nullptr;
        IGameRecord* gameRecord = nullptr;
        ITutorialAdvice* tutorialAdvice = nullptr;
        // What a pooled block of a kind carries to be drawn; none leaves the board undrawn.
        std::function<void(engine::SceneObject&, Blocks::EBlockType)> blockDress;
        // The praise picture of each praise level, from the tuning's `explosionSprites`.
        std::vector<engine::SpritePtr> explosionSprites;
    };

    GameManager();
    ~GameManager() override;

    void SetParts(Parts value) { parts = value; }
    void SetGameParam(std::shared_ptr<const GameParam> param) { gameParam = std::move(param); }
    const GameParam* GetGameParam() const { return gameParam.get(); }

    virtual void Init();

    // The state setters: how states, skills and the scene ask for the next state.
    virtual void SetStartState() {}
    virtual void SetMoveState() {}
    virtual void setCutinState() {}
    virtual void SetSkillState() {}
    virtual void SetAfterState() {}
    virtual void SetEndRequestState() {}

    virtual bool IsTimeUp() const { return IsGameTimeUp(); }
    virtual bool IsGameEnd() const { return IsTimeUp(); }
    virtual bool IsRestart() const { return false; }
    virtual bool IsStartReady() const { return true; }
    virtual bool IsBonusGame() const { return false; }
    virtual bool FirstReplenishBlock(engine::Vec2 position);
    virtual void FinishPlayStartCountDownCallback();
    // The Move, Cut-in and Skill states step the clock with it.
    virtual void UpdateTimer(float dt);

    // The state-machine and move-state services.
    void UpdateTouch(float dt);
    void UpdateFieldForceMagnitude(bool isFirstReplenishBlock);
    void SetFieldForceMagnitude(float force);
    void AddRemainingTime(float time, bool number);
    void AddExtendTime();
    void UpdateUITime();
    void SetPlayEndCountDown(bool visible);
    bool IsGameTimeUp() const { return gameTimer.IsTimeUp(); }
    float GetRemainingTime() const { return gameTimer.RemainingTimer(); }
    float GetLimitTime() const { return gameTimer.LimitTime(); }
    void SetBlockUpdate(bool isUpdate);
    void SetBlockSleep(bool isSleep);
    bool WaitBlockMove() const;
    // The end animation has stopped and the board is at rest.
    bool WaitAfter() const;
    void Final(SceneBuildIndex sceneBuildIndex, std::shared_ptr<SceneDataPack> dataPack);
    static bool IsRetire(EResult result) {
        return result == EResult::Stagemap || result == EResult::Setup;
    }

    // A skill button: accepted only while skills may be used and the time runs.
    void OnButtonSkill(int skillIndex);
    // The skill-card bars' buttons, by the card's character or scene-card index: a spent skill
    // and an always-on scene card's do nothing.
    void OnButtonCharaCardSkill(int charaIndex);
    void OnButtonSceneCardSkill(int sceneCardIndex);
    // The cut-in and skill states' steps: a skill without a movie opens with its card's still
    // cut-in, which holds the board in its movie look until it has played.
    void StartCutin();
    bool IsMoveCutin() const;
    void EndCutin();
    void StartSkill(int index);
    void FinishSkill(int index);
    // The HUD's dimming: its parts' skill look, and the two full-screen layers (the skill's
    // layer under the cut-in, the movie's 60 % black under a skill's movie).
    void SetFadeSkill(bool isFade);
    void SetFadeMiddle();
    void ResetFadeLayer();
    bool WaitSkillMove() const;
    void ForceEndSkill();
    // A timed skill's rules reach the board, the HUD, the record and the score; the passive
    // skills in force reach the board.
    void SkillActiveInfoChanged(const Skill::SkillActiveInfo& info);
    void SkillPassiveInfoChanged(const Skill::SkillPassiveInfo& info);
    void SetAfter(bool isAfter);
    // The fixed animations; none plays when the template carries none.
    void StartAnimation(AnimationKind kind);
    void EndAnimation(AnimationKind kind);
    bool IsMoveAnimation(AnimationKind kind) const;
    int SkillIndex() const { return skillIndex; }

    // A scored boss's shot to the boss gauge, with its impact there.
    void DispBossDamageEffect(engine::Vec3 startPos);

    // Fever as the states see it; what a fever's start and end change elsewhere comes with the
    // manager's callbacks.
    void StartFever();
    void ForceStartFever();
    // Fever's start bonus and the instant bonus add to a gauge with it.
    void AddSkillGaugeRate(int skillIndex, int percent);
    void ForceEndFever();

    const GameManagerParam& ManagerParam() const { return managerParam; }
    std::int32_t ContinuePercent() const { return managerParam.ContinuePercent(); }
    Blocks::BlockManager* BlockManager() const { return parts.blockManager; }
    IUIManager* UIManager() const { return parts.uiManager; }
    ISkillManager* SkillManager() const { return parts.skillManager; }
    IGameSound* GameSound() const { return parts.gameSound; }
    IGameInput* GameInput() const { return parts.gameInput; }
    IGameCoinManager* CoinManager() const { return parts.coinManager; }
    IGameRecord* GameRecord() const { return parts.gameRecord; }
    ITutorialAdvice* TutorialAdvice() const { return parts.tutorialAdvice; }
    GameEffectManager* EffectManager() const { return parts.effectManager; }
    GameScoreManager* ScoreManager() const { return parts.scoreManager; }
    Animation::GameAnimation* GetGameAnimation() const { return parts.gameAnimation; }
    const GameCharaInfo& CharaInfo() const { return charaInfo; }
    GameFever* GetGameFever() const { return gameFever.get(); }
    bool IsFever() const { return gameFever && gameFever->IsFever(); }
    GameCombo* GetGameCombo() const { return gameCombo.get(); }
    const GameTimer& GetGameTimer() const { return gameTimer; }
    GameTimer& GetGameTimer() { return gameTimer; }
    EResult Result() const { return result; }
    bool IsPause() const { return isPause; }
    GameParam::EMode GameMode() const { return gameParam->GameMode(); }
    GameManagerState* CurrentState() const { return stateMachine; }

protected:
    void OnUpdate() override;

    // One frame of the play, dt its time.
    void updateFrame(float dt);

    virtual void updateMission(bool /*forceMissionUpdate*/) {}
    virtual void updateFever(float dt);
    virtual void endFever();
    virtual bool isTimerStopState() const { return false; }
    virtual bool isUseSkillOk() const { return true; }
    virtual EResult getResult() const { return EResult::None; }
    virtual void UpdateState(float dt);
    virtual void initStateMachines() {}
    virtual std::unique_ptr<GameFever> createFeverInstance();
    virtual void initMission() {}
    virtual void initUIButtonAction() {}

    // The board's reports. A tapped block gives its reward and gauge at once; a deleted list is
    // scored, fills fever, combo and gauges, and hands its size to its last block.
    void deleteBlockCallback(Blocks::BlockObject& block);
    void setMiniBlockInfo(int blockIndex, Blocks::BlockObject& block,
                          const Blocks::BlockList& deleteList);
    virtual void changeBlockSizeCallback(Blocks::BlockObject& block);
    virtual std::int64_t deleteBlockListCallback(
        Blocks::BlockList& deleteList, const Blocks::ReplenishBonusSize& replenishBonusSize);
    virtual void deleteLastBlockCallback(Blocks::BlockObject& block);
    virtual void calcNormalScoreCallback(const Blocks::BlockList& deleteList, std::int64_t score,
                                         bool dispGetScore);
    // The gained score over the list, with the praise of the list's largest size.
    void DispGetScore(const Blocks::BlockList& deleteList, std::int64_t score);
    virtual void rewardProc(Blocks::BlockObject& /*block*/) {}
    virtual bool isAddSkillGauge() const { return true; }
    virtual bool isAddComboNum() const { return true; }
    virtual bool isEnableCoinCountUpSeState() const { return false; }
    virtual bool isStartState() const { return false; }
    // A coin that reached the HUD's counter: the counter shows every coin arrived so far.
    void addCoinVisibleNum(int num);
    void addComboNum(int num);
    // `bonusNum` eligible blocks of a fresh shuffle grow by `bonusSize`.
    void procBlockSkillBonus(int bonusNum, int bonusSize);
    void receiveExplosionBonusCallback(Blocks::BlockObject& block);
    void bossEntryEffectCallback();
    void PlayCharaBurstVoice(int charaIndex, int explosionSize);
    // A character's or a scene card's gauge set (in percent) and shown.
    void setCharaSkillGauge(int charaIndex, float percent, bool playChargeSE);
    void setSceneSkillGauge(int sceneCardIndex, float percent, bool playChargeSE);
    bool isAddFeverPoint() const { return !IsFever() && !IsTimeUp(); }

    void setStateMachine(int stateMachineIndex);
    void setPause(bool pause);

    Parts parts;
    std::shared_ptr<const GameParam> gameParam;
    GameManagerState* stateMachine = nullptr;
    std::vector<std::unique_ptr<GameManagerState>> stateMachineList;
    EResult result = EResult::None;
    int skillIndex = 0;
    bool isPause = false;
    bool playCoinCountSE = false;
    bool isInit = false;

private:
    void initBoard();
    void initAbility();
    void initUIValues();
    const Skill::SkillPassiveInfo* passiveInfo() const;
    void showSkillGauge(int skillIndex);

    // The template's tuning, with its tables made; the defaults when the template has none.
    GameManagerParam managerParam;
    GameCharaInfo charaInfo;
    std::unique_ptr<Blocks::BoardTuning> boardTuning;
    std::unique_ptr<Blocks::BlockGenerator> blockGenerator;
    std::unique_ptr<GameFever> gameFever;
    std::unique_ptr<GameCombo> gameCombo;
    GameTimer gameTimer;
};

}  // namespace Zavel::Scenes::Game
