#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"

namespace Zavel::Scenes::Game {
class GameParam;
class GameMission;
}  // namespace Zavel::Scenes::Game
namespace Zavel::Scenes::Game::Skill {
struct SkillActiveInfo;
}

namespace Zavel::Scenes::Game::UI {

class UIBackground;
class UIHeader;
class UIFooter;
class UIClearCircle;
class UIClearTarget;
class UIChallenge;
class UIScore;
class UIFeverScore;
class UITime;
class UICoin;
class UIFever;
class UICombo;
class UICountdown;
class UILastBonus;
class UIFadeMovie;
class UIFadeSkill;
class UIFadePause;
class UIPauseButton;
class UIPause;
class UIPauseCharaPuzzle;
class UICharaCard;
class UIContinue;
namespace Continue {
class ContinueDialogParam;
}
class UISceneCard;
class UIMultiBigBlock;
class UIMultiPlayer;
class UIMultiScore;
class UIMultiCoin;
class UIMultiPoint;
class UIMultiLog;
class UIMultiStart;
class UIBigBlockAlert;

// The play's head-up display: builds every widget of the mode from the templates of the HUD's
// parameters, places them on the game canvas's layers, forwards the play flow's broadcasts and
// steps them each frame. It holds no rule, plays no sound and sends no request.
class UIManager : public engine::Component {
public:
    UIManager() = default;
    // A copy holds no widgets: its own Init builds them.
    UIManager(const UIManager& other) : engine::Component(other) {}

    // Builds the HUD once; `callback` runs once, a frame after the component starts, when the
    // flying-effect targets are final.
    void Init(const GameParam& gameParam, std::function<void()> callback);
    void UpdateProc(float dt);

    void SetFever(bool isFever);
    void SetAfter(bool isAfter);
    void SetPause(bool isPause);
    void SetSkill(bool isSkill);
    void SetSkillEndMovie();
    void SetFadeSkill(bool isFade);

    void SetScore(std::int64_t score);
    void SetFeverScore(std::int64_t score);
    void SetCombo(int combo, float remainingTime);
    void PlayComboAnime();
    // The seconds shown are the ceiling of `time`; the countdown follows `time` itself.
    void SetTime(float time, float rate, bool enable);
    void SetCountDown(bool enable);
    void SetCoin(int value);
    void SetFeverGaugeRate(float rate);
    void StartLastBonus();
    void SetFadeSkillCanvas(bool enable);
    void SetFadeMovieCanvas(bool enable);
    void SetSkillTimeAction(bool isSkillTimeAction);
    // The running skill's block order for the board's centre canvas (InvalidOrder: none).
    void SkillActiveInfoChanged(int blockBaseSortingOrder);
    // The block order as above; while a timed skill runs, the character cards take no tap.
    void SkillActiveInfoChanged(const Skill::SkillActiveInfo& info);
    // The pause button's tap; the card bars' and the dialogs' actions join as they are built.
    void SetButtonAction(std::function<void()> buttonPauseAction);
    // Every button of a stage play: the card bars' skill taps (with the character index and
    // the scene card's slot), the pause button, and the dialogs' answers.
    void SetButtonAction(std::function<void(int)> buttonCharaCardSkillAction,
                         std::function<void(int)> buttonSceneCardSkillAction,
                         std::function<void()> buttonPauseAction,
                         std::function<void()> resumeAction,
                         std::function<void()> goToStagemapAction,
                         std::function<void()> retryAction, std::function<void()> continueYesAction,
                         std::function<void()> continueNoAction);
    // A character stage's pause button and dialog.
    void SetButtonActionCharaPuzzle(std::function<void()> buttonPauseAction,
                                    std::function<void()> resumeAction,
                                    std::function<void()> quitAction,
                                    std::function<void()> retryAction);
    // Every button of a character stage, in the order of SetButtonAction.
    void SetButtonActionCharaPuzzle(std::function<void(int)> buttonCharaCardSkillAction,
                                    std::function<void(int)> buttonSceneCardSkillAction,
                                    std::function<void()> buttonPauseAction,
                                    std::function<void()> resumeAction,
                                    std::function<void()> quitAction,
                                    std::function<void()> retryAction,
                                    std::function<void()> continueYesAction,
                                    std::function<void()> continueNoAction);
    void SetPauseInteractable(bool interactable);
    // The stage pause dialog with the play's progress; the pause fade stays as it is.
    void showPauseDialog(const GameMission* mainMission,
                         const std::vector<std::shared_ptr<GameMission>>& subMissions,
                         std::int64_t score);
    // The character stage's pause dialog over the pause fade.
    void showPauseDialogCharaPuzzle(std::int64_t score);
    // The pause dialog that exists goes, then the pause fade.
    void hidePauseDialog();
    // The continue offer over the pause fade.
    void ShowContinueDialog(const Continue::ContinueDialogParam& param);
    void HideContinueDialog();
    bool IsVisibleContinueDialog() const;
    // The gems owned after the gem shop has closed above the offer.
    void UpdateHaveGemContinueDialog(std::int64_t haveGem);
    // The clear target's form, from the stage's first challenge; none in a character stage.
    void InitMissionClearTarget(const GameParam& gameParam);
    void SetMissionProgress(const GameMission* mainMission,
                            const std::vector<std::shared_ptr<GameMission>>& subMissions);
    void ClearGameMission();
    void FailGameMission();

    engine::Vec3 GetCenterPos() const;
    engine::Vec3 GetTimePos() const;
    engine::Vec3 GetCoinPos() const;
    // The boss gauge of a boss clear target; (0, 0, 0) for any other.
    engine::Vec3 GetBossGaugePos() const;
    // Where a deleted block's mini block flies: its character's card when it fills a skill
    // gauge (`charaIndex` is the block's character), else the fever gauge.
    engine::Vec3 GetMiniBlockDestPos(int charaIndex, bool isCharaSkillGaugeAdd) const;
    engine::Vec3 GetCharaCardDestPosition(int charaIndex) const;
    engine::Vec3 GetSceneCardDestPosition(int sceneCardIndex) const;

    // The skill-card bars.
    void SetCharaSkillGaugeRate(int charaIndex, float rate);
    void SetEnableCharaSkillButton(int charaIndex, bool set);
    bool IsEnableCharaSkillButton(int charaIndex) const;
    void UseCharaSkill(int charaIndex);
    void SetNotUse(int charaIndex);
    void SetCharaSkillGaugeCheck(bool isCheck);
    void SetSceneSkillGaugeRate(int sceneCardIndex, float rate);
    void SetEnableSceneSkillButton(int sceneCardIndex, bool set);
    bool IsEnableSceneSkillButton(int sceneCardIndex) const;
    void SetEnableSceneSkillPassive(int sceneCardIndex, bool set);
    void UseSceneSkill(int sceneCardIndex);
    void PlaySceneCardEndAnime(int sceneCardIndex);
    void PlayFirstAnime();

    // The room play's widgets; called only in a room play.
    void SetMultiScore(std::int64_t score);
    void SetMultiUserScore(std::int64_t score);
    void SetMultiBigBlockSize(int bigBlockSize);
    void SetMultiExplosionCount(int explosionCount);
    void SetMultiChestCount(int chestCount);
    void SetMultiPlayerInfo(int userNo, const std::vector<int>& dropOutUserNoList);
    void SetBigBlockAlertEnable(bool isEnable);
    void AddMultiLog(int userNo, int size);
    void PlayMultiFirstAnime();
    void SetBonusCoin(int coin);
    void SetBonusPoint(int point);
    // The bonus time's looks: its counters and bands on, the room's score and team panel off.
    void changeToMultiBonusTimeUI();
    engine::Vec3 GetMultiCoinPos() const;
    engine::Vec3 GetMultiPointPos() const;
    engine::Vec3 GetCurrentBigBlockPlayerPos() const;

    // Every widget built, in build order.
    const std::vector<std::unique_ptr<UIBase>>& AllUIList() const { return allUIList; }

protected:
    void OnStart() override;

private:
    template <class T>
    T* initBaseAndAddList(engine::SceneObject* object, const GameParam& gameParam);
    engine::SceneObject* instantiate(const std::string& templatePath) const;
    template <class T>
    T* initOwnCanvas(const std::string& templatePath, int sortingOrder, const GameParam& gameParam);
    void initGameCanavas(const GameParam& gameParam);
    void initForeground(engine::SceneObject* layer, const GameParam& gameParam);
    void initFades(const GameParam& gameParam);
    void setSkillAndContinueActions(std::function<void(int)> charaCardAction,
                                    std::function<void(int)> sceneCardAction,
                                    std::function<void()> continueYesAction,
                                    std::function<void()> continueNoAction);
    engine::Task adjustPositions();
    template <class F>
    void broadcast(F&& f);

    std::vector<std::unique_ptr<UIBase>> allUIList;
    engine::Camera* mainCamera = nullptr;
    UIBackground* backgroundUI = nullptr;
    UIHeader* headerUI = nullptr;
    UIFooter* footerUI = nullptr;
    UIClearCircle* clearCircleUI = nullptr;
    UIChallenge* challengeUI = nullptr;
    UIClearTarget* clearTarget = nullptr;
    UIScore* scoreUI = nullptr;
    UIFeverScore* feverScore = nullptr;
    UICoin* coinUI = nullptr;
    UIFever* feverUI = nullptr;
    UITime* timeUI = nullptr;
    UICombo* comboUI = nullptr;
    UICountdown* countdownUI = nullptr;
    UILastBonus* lastBonusUI = nullptr;
    UIFadeMovie* fadeMovieUI = nullptr;
    UIFadeSkill* fadeSkillUI = nullptr;
    UIFadePause* fadePauseUI = nullptr;
    UIPauseButton* pauseButtonUI = nullptr;
    UIPause* pauseUI = nullptr;
    UIPauseCharaPuzzle* pauseCharaPuzzleUI = nullptr;
    UICharaCard* charaCardUI = nullptr;
    UISceneCard* sceneCardUI = nullptr;
    UIContinue* continueUI = nullptr;
    UIMultiBigBlock* multiBigBlockUI = nullptr;
    UIMultiPlayer* multiPlayerUI = nullptr;
    UIMultiScore* multiScoreUI = nullptr;
    UIMultiCoin* multiCoinUI = nullptr;
    UIMultiPoint* multiPointUI = nullptr;
    UIMultiLog* multiLogUI = nullptr;
    UIMultiStart* multiStart = nullptr;
    UIBigBlockAlert* bigBlockAlert = nullptr;
    std::function<void()> initCallback;
};

}  // namespace Zavel::Scenes::Game::UI
