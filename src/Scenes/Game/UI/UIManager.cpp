/*
 * Builds the HUD of one play from templates and stands between the play flow and its widgets. Init
 * instantiates the game canvas and the overlays, wraps their objects in widgets and puts these in
 * one owning list; the member pointers are borrowed from it. Changes such as fever, pause or fade
 * are broadcast to the widgets that are switched on, while values and actions go by direct setters
 * to the widgets concerned. Init must come first, since the other calls dereference those
 * pointers. One frame after OnStart, positions are adjusted and the start callback runs.
 */
#include "Scenes/Game/UI/UIManager.h"

#include <cmath>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/UI/SumChallengeStage.h"
#include "Scenes/Game/UI/UIBackground.h"
#include "Scenes/Game/UI/UIBigBlockAlert.h"
#include "Scenes/Game/UI/UIChallenge.h"
#include "Scenes/Game/UI/UICharaCard.h"
#include "Scenes/Game/UI/UIClearCircle.h"
#include "Scenes/Game/UI/UIClearTarget.h"
#include "Scenes/Game/UI/UICoin.h"
#include "Scenes/Game/UI/UICombo.h"
#include "Scenes/Game/UI/UIContinue.h"
#include "Scenes/Game/UI/UICountdown.h"
#include "Scenes/Game/UI/UIFadeBase.h"
#include "Scenes/Game/UI/UIFever.h"
#include "Scenes/Game/UI/UIFeverScore.h"
#include "Scenes/Game/UI/UIHeaderFooterBase.h"
#include "Scenes/Game/UI/UILastBonus.h"
#include "Scenes/Game/UI/UIMultiBigBlock.h"
#include "Scenes/Game/UI/UIMultiBonusCounter.h"
#include "Scenes/Game/UI/UIMultiLog.h"
#include "Scenes/Game/UI/UIMultiPlayer.h"
#include "Scenes/Game/UI/UIMultiScore.h"
#include "Scenes/Game/UI/UIMultiStart.h"
#include "Scenes/Game/UI/UIParam.h"
#include "Scenes/Game/UI/UIPause.h"
#include "Scenes/Game/UI/UIPauseButton.h"
#include "Scenes/Game/UI/UIPauseCharaPuzzle.h"
#include "Scenes/Game/UI/UISceneCard.h"
#include "Scenes/Game/UI/UIScore.h"
#include "Scenes/Game/UI/UITime.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::Game::UI {
namespace {

using Mode = GameParam::EMode;

constexpr int order(GameSortingOrder o) {
    return static_cast<int>(o);
}

// A layer's canvas drawn through the main camera at the layer's order; a template without
// the layer is reported and its widgets are left off.
engine::SceneObject* layer(engine::SceneObject& root, std::string_view path, engine::Camera* camera,
                           int sortingOrder) {
    engine::SceneObject* found = root.Find(path);
    engine::Canvas* canvas = found ? found->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) {
        engine::Log::Error("The game canvas lacks its layer " + std::string(path));
        return found;
    }
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(sortingOrder);
    return found;
}

// Accepts a null parent, so a missing layer passes through as a null object to the widgets beneath
// it instead of needing a test at each lookup.
engine::SceneObject* childOf(engine::SceneObject* parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

}  // namespace

// Makes a widget, initialises it and hands its ownership to the list. The returned pointer stays
// valid when the list grows, since the vector moves the unique_ptr and not the widget. The widget
// is made and listed even when the object is null, so callers get a non-null pointer and ask
// IsUsable. The order of these calls is also the order of the broadcasts.
template <class T>
T* UIManager::initBaseAndAddList(engine::SceneObject* object, const GameParam& gameParam) {
    auto widget = std::make_unique<T>();
    T* raw = widget.get();
    raw->Init(object, gameParam);
    allUIList.push_back(std::move(widget));
    return raw;
}

// A template missing from the registry is reported; the widget on it stays off.
engine::SceneObject* UIManager::instantiate(const std::string& templatePath) const {
    const engine::TemplateRegistry& templates = engine::Runtime::Current().Templates();
    if (!templates.Has(templatePath)) {
        engine::Log::Error("HUD template not found: " + templatePath);
        return nullptr;
    }
    return templates.Instantiate(templatePath);
}

// For templates whose root object carries the canvas itself. A null root or one without a canvas
// skips the canvas settings, but the widget is still created, so the member pointer is set.
template <class T>
T* UIManager::initOwnCanvas(const std::string& templatePath, int sortingOrder,
                            const GameParam& gameParam) {
    engine::SceneObject* root = instantiate(templatePath);
    if (auto* canvas = root ? root->GetComponent<engine::Canvas>() : nullptr) {
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(mainCamera);
        canvas->SetSortingOrder(sortingOrder);
    }
    return initBaseAndAddList<T>(root, gameParam);
}

void UIManager::Init(const GameParam& gameParam, std::function<void()> callback) {
    const UIParam* param = gameParam.GetUIParam();
    // Tested before anything is built, because the helpers below dereference the parameters
    // without a test of their own.
    if (!param) {
        throw std::invalid_argument("a play's HUD needs its parameters");
    }
    // Must be set before the canvases are built: both layer and initOwnCanvas hand this camera to
    // them.
    mainCamera = engine::Camera::Main();
    initGameCanavas(gameParam);
    countdownUI = initOwnCanvas<UICountdown>(param->ContdownCanves(),
                                             order(GameSortingOrder::UICountdown), gameParam);
    lastBonusUI = initOwnCanvas<UILastBonus>(param->LastBonusCanvas(),
                                             order(GameSortingOrder::UILastBonus), gameParam);
    initFades(gameParam);
    continueUI = initBaseAndAddList<UIContinue>(instantiate(param->ContinueDialog()), gameParam);
    // At most one of the two pause dialogs exists, and modes outside these branches get neither.
    // That is why the pause calls test the pointer as well as IsUsable.
    if (gameParam.GameMode() == Mode::Mission || gameParam.GameMode() == Mode::Boss) {
        pauseUI = initBaseAndAddList<UIPause>(instantiate(param->PauseDialog()), gameParam);
    } else if (gameParam.GameMode() == Mode::CharaPuzzle) {
        pauseCharaPuzzleUI = initBaseAndAddList<UIPauseCharaPuzzle>(
            instantiate(param->PauseDialogCharaPuzzle()), gameParam);
    }
    if (gameParam.GameMode() == Mode::Multi) {
        const Game::UI::MultiParam& multi = param->MultiParam();
        multiStart = initOwnCanvas<UIMultiStart>(multi.MultiStartCanvas(),
                                                 order(GameSortingOrder::UIMultiStart), gameParam);
        bigBlockAlert = initOwnCanvas<UIBigBlockAlert>(
            multi.BigBlockAlertCanvas(), order(GameSortingOrder::UIBigBlockAlert), gameParam);
    }
    // Kept until adjustPositions has finished; Init itself does not call it.
    initCallback = std::move(callback);
}

void UIManager::initGameCanavas(const GameParam& gameParam) {
    const UIParam& param = *gameParam.GetUIParam();
    engine::SceneObject* root = instantiate(param.GameCanves());
    // With no root every layer is null, yet the widgets below are still created on null objects,
    // so their pointers can be used without a null test.
    const auto at = [&](std::string_view path, GameSortingOrder o) {
        return root ? layer(*root, path, mainCamera, order(o)) : nullptr;
    };

    engine::SceneObject* bg = at("Game/Bg", GameSortingOrder::UIBackground);
    backgroundUI = initBaseAndAddList<UIBackground>(childOf(bg, "BG"), gameParam);
    engine::SceneObject* bands =
        at("Game/HeaderFooter", GameSortingOrder::UIForegroundCanvasHeaderFooter);
    headerUI = initBaseAndAddList<UIHeader>(childOf(bands, "HeaderCircle"), gameParam);
    footerUI = initBaseAndAddList<UIFooter>(childOf(bands, "FooterCircle"), gameParam);
    // The ripple's widget sits on the layer object itself, while the other layers here hold their
    // widgets as children.
    clearCircleUI = initBaseAndAddList<UIClearCircle>(
        at("Game/TargetClear01", GameSortingOrder::UIForegroundCanvasTargetClear01), gameParam);
    initForeground(at("Game/Foreground", GameSortingOrder::UIForegroundCanvasForeground),
                   gameParam);
    engine::SceneObject* moving = at("Game/Moving", GameSortingOrder::UIForegroundCanvasMoving);
    comboUI = initBaseAndAddList<UICombo>(childOf(moving, "ComboCount"), gameParam);
    multiLogUI = initBaseAndAddList<UIMultiLog>(childOf(moving, "MultiLog"), gameParam);
    engine::SceneObject* skill = at("Game/Skill", GameSortingOrder::UIForegroundCanvasSkill);
    charaCardUI = initBaseAndAddList<UICharaCard>(childOf(skill, "SkillCard"), gameParam);
    sceneCardUI = initBaseAndAddList<UISceneCard>(childOf(skill, "SceneCard"), gameParam);
}

// Creates the widgets of the foreground layer. The mode and the stage decide about the target and
// the challenge panel; the others, the Multi ones included, are created in every mode and switch
// themselves off where they have no use.
void UIManager::initForeground(engine::SceneObject* fg, const GameParam& gameParam) {
    feverUI = initBaseAndAddList<UIFever>(childOf(fg, "GaugeFever"), gameParam);
    scoreUI = initBaseAndAddList<UIScore>(childOf(fg, "LabelScore"), gameParam);
    feverScore = initBaseAndAddList<UIFeverScore>(childOf(fg, "FeverScore"), gameParam);
    timeUI = initBaseAndAddList<UITime>(childOf(fg, "GaugeTime"), gameParam);
    coinUI = initBaseAndAddList<UICoin>(childOf(fg, "LabelCoin"), gameParam);
    // A character puzzle has neither a main target nor challenges, so the three panels are
    // switched off and clearTarget and challengeUI get no widget. Calls that use those two have to
    // test for null.
    if (gameParam.GameMode() == Mode::CharaPuzzle) {
        for (const char* name : {"TargetScore", "ChallengePanel", "TotalChallengePanel"}) {
            if (engine::SceneObject* o = childOf(fg, name)) {
                o->SetActive(false);
            }
        }
    } else {
        clearTarget = initBaseAndAddList<UIClearTarget>(childOf(fg, "TargetScore"), gameParam);
        const GameStageInfo* stage = gameParam.StageInfo();
        // The template holds both challenge panels and a stage uses one. For a sum-challenge stage
        // TotalChallengePanel gets the widget and ChallengePanel is switched off; for other
        // stages, or with no stage, it is the reverse.
        const bool isSum = stage && IsSumChallengeStage(stage->GetStageData());
        if (engine::SceneObject* unused =
                childOf(fg, isSum ? "ChallengePanel" : "TotalChallengePanel")) {
            unused->SetActive(false);
        }
        challengeUI = initBaseAndAddList<UIChallenge>(
            childOf(fg, isSum ? "TotalChallengePanel" : "ChallengePanel"), gameParam);
    }
    pauseButtonUI = initBaseAndAddList<UIPauseButton>(childOf(fg, "ButtonPause"), gameParam);
    multiBigBlockUI =
        initBaseAndAddList<UIMultiBigBlock>(childOf(fg, "MultiBigBlockPanel"), gameParam);
    multiPlayerUI = initBaseAndAddList<UIMultiPlayer>(childOf(fg, "MultiTeamPanel"), gameParam);
    multiScoreUI = initBaseAndAddList<UIMultiScore>(childOf(fg, "MultiScore"), gameParam);
    multiCoinUI = initBaseAndAddList<UIMultiCoin>(childOf(fg, "MultiCoin"), gameParam);
    multiPointUI = initBaseAndAddList<UIMultiPoint>(childOf(fg, "MultiPoint"), gameParam);
}

void UIManager::initFades(const GameParam& gameParam) {
    const UIParam& param = *gameParam.GetUIParam();
    fadeMovieUI = initOwnCanvas<UIFadeMovie>(param.FadeMovieCanvas(),
                                             order(GameSortingOrder::UIFadeMovie), gameParam);
    fadeSkillUI = initOwnCanvas<UIFadeSkill>(param.FadeSkillCanvas(),
                                             order(GameSortingOrder::UIFadeSkill), gameParam);
    fadePauseUI = initOwnCanvas<UIFadePause>(param.FadePauseCanvas(),
                                             order(GameSortingOrder::UIFadePause), gameParam);
}

void UIManager::OnStart() {
    StartTask(adjustPositions());
}

// Runs as a task that resumes on the frame after OnStart, so Init must be done by then. It hands
// the camera's viewport height to the widgets that keep a position; with no camera it uses the
// full height, 1.0. The callback comes last, so whoever it wakes reads adjusted positions.
engine::Task UIManager::adjustPositions() {
    co_await engine::NextFrame{};
    engine::Camera* camera = engine::Camera::Main();
    const float h = camera ? camera->ViewportRect().height : 1.0f;
    if (timeUI->IsUsable()) {
        timeUI->AdjustPosition(h);
    }
    if (feverUI->IsUsable()) {
        feverUI->AdjustPosition(h);
    }
    if (coinUI->IsUsable()) {
        coinUI->AdjustPosition(h);
    }
    if (multiCoinUI->IsUsable()) {
        multiCoinUI->AdjustPosition(h);
    }
    if (initCallback) {
        // The callback is moved out and the member emptied before the call, so it runs once and
        // the member no longer holds it, whatever the callback does.
        std::function<void()> callback = std::move(initCallback);
        initCallback = nullptr;
        callback();
    }
}

// Calls f on the widgets in creation order. Being switched on is tested anew for every widget at
// every broadcast, so one that switches itself off gets nothing from then on. f must not cause a
// widget to be added, since growing the list would invalidate the loop's iterator.
template <class F>
void UIManager::broadcast(F&& f) {
    for (const std::unique_ptr<UIBase>& ui : allUIList) {
        if (ui->IsEnableUI()) {
            f(*ui);
        }
    }
}

void UIManager::UpdateProc(float dt) {
    broadcast([dt](UIBase& ui) { ui.UpdateProc(dt); });
}

void UIManager::SetFever(bool isFever) {
    broadcast([isFever](UIBase& ui) { ui.SetFever(isFever); });
}
void UIManager::SetAfter(bool isAfter) {
    broadcast([isAfter](UIBase& ui) { ui.SetAfter(isAfter); });
}
void UIManager::SetPause(bool isPause) {
    broadcast([isPause](UIBase& ui) { ui.SetPause(isPause); });
}
void UIManager::SetSkill(bool isSkill) {
    broadcast([isSkill](UIBase& ui) { ui.SetSkill(isSkill); });
}
void UIManager::SetSkillEndMovie() {
    broadcast([](UIBase& ui) { ui.SetSkillEndMovie(); });
}
// Dims the widgets themselves; the full-screen layer behind the skill is separate and is switched
// by SetFadeSkillCanvas.
void UIManager::SetFadeSkill(bool isFade) {
    broadcast([isFade](UIBase& ui) { ui.SetFadeSkill(isFade); });
}

// Direct setters reach a widget that switched itself off, but never one left off for a
// broken template.
void UIManager::SetScore(std::int64_t score) {
    if (scoreUI->IsUsable()) {
        scoreUI->SetScore(score);
    }
}
void UIManager::SetFeverScore(std::int64_t score) {
    if (feverScore->IsUsable()) {
        feverScore->SetScore(score);
    }
}
void UIManager::SetCombo(int combo, float remainingTime) {
    if (comboUI->IsUsable()) {
        comboUI->SetCombo(combo, remainingTime);
    }
}
void UIManager::PlayComboAnime() {
    // Needs no IsUsable test, as the call just sets a flag that the combo's next suitable step
    // reads.
    comboUI->PlayAnime();
}
// Feeds one timer to two widgets. The time gauge gets whole seconds rounded up, so 4.2 shows as 5
// and 0 appears only when the time has run out. The countdown gets the exact value: at 4.2 its
// clip stands at 0.8.
void UIManager::SetTime(float time, float rate, bool enable) {
    if (timeUI->IsUsable()) {
        timeUI->SetTime(static_cast<int>(std::ceil(time)), rate, enable);
    }
    if (countdownUI->IsUsable()) {
        countdownUI->SetTime(time);
    }
}
void UIManager::SetCountDown(bool enable) {
    // May be called with true again and again: a running clip is left alone, and one stopped by a
    // pause is started afresh.
    if (countdownUI->IsUsable()) {
        countdownUI->SetEnable(enable);
    }
}
void UIManager::SetCoin(int value) {
    if (coinUI->IsUsable()) {
        coinUI->SetCoin(value);
    }
}
void UIManager::SetFeverGaugeRate(float rate) {
    if (feverUI->IsUsable()) {
        feverUI->SetFeverGaugeRate(rate);
    }
}
void UIManager::StartLastBonus() {
    if (lastBonusUI->IsUsable()) {
        lastBonusUI->SetActive(true);
    }
}
void UIManager::SetFadeSkillCanvas(bool enable) {
    fadeSkillUI->SetActive(enable);
}
void UIManager::SetFadeMovieCanvas(bool enable) {
    fadeMovieUI->SetActive(enable);
}
void UIManager::SetSkillTimeAction(bool isSkillTimeAction) {
    headerUI->SetSkillTimeAction(isSkillTimeAction);
    footerUI->SetSkillTimeAction(isSkillTimeAction);
}
void UIManager::SkillActiveInfoChanged(int blockBaseSortingOrder) {
    if (backgroundUI->IsUsable()) {
        backgroundUI->SetSkillBaseSortingOrder(blockBaseSortingOrder);
    }
}
// Splits the skill state between two widgets: the background gets the blocks' sorting order
// through the overload above, and the card bar learns whether a skill is running.
void UIManager::SkillActiveInfoChanged(const Skill::SkillActiveInfo& info) {
    SkillActiveInfoChanged(static_cast<int>(info.blockBaseSortingOrder));
    charaCardUI->SetSkillActive(info.isSkillActive);
}
void UIManager::SetButtonAction(std::function<void()> buttonPauseAction) {
    if (challengeUI && challengeUI->IsUsable()) {
        // The challenge panel takes a copy and the pause button below takes the original. The
        // order matters, because after the move the function could no longer be counted on to hold
        // the action.
        challengeUI->SetButtonAction(buttonPauseAction);
    }
    if (pauseButtonUI->IsUsable()) {
        pauseButtonUI->SetButtonAction(std::move(buttonPauseAction));
    }
}
// Hands out the actions of a play with the ordinary pause dialog. The pause action goes to the
// buttons on the board, while resume, stage map and retry go to the dialog; in modes without that
// dialog these three are dropped.
void UIManager::SetButtonAction(std::function<void(int)> buttonCharaCardSkillAction,
                                std::function<void(int)> buttonSceneCardSkillAction,
                                std::function<void()> buttonPauseAction,
                                std::function<void()> resumeAction,
                                std::function<void()> goToStagemapAction,
                                std::function<void()> retryAction,
                                std::function<void()> continueYesAction,
                                std::function<void()> continueNoAction) {
    setSkillAndContinueActions(std::move(buttonCharaCardSkillAction),
                               std::move(buttonSceneCardSkillAction), std::move(continueYesAction),
                               std::move(continueNoAction));
    SetButtonAction(std::move(buttonPauseAction));
    if (pauseUI && pauseUI->IsUsable()) {
        pauseUI->SetButtonAction(std::move(resumeAction), std::move(goToStagemapAction),
                                 std::move(retryAction));
    }
}
// The character-puzzle counterpart: the skill and continue actions take the shared path, and the
// remaining four go to the shorter overload, which can also be called alone to replace just those.
void UIManager::SetButtonActionCharaPuzzle(std::function<void(int)> buttonCharaCardSkillAction,
                                           std::function<void(int)> buttonSceneCardSkillAction,
                                           std::function<void()> buttonPauseAction,
                                           std::function<void()> resumeAction,
                                           std::function<void()> quitAction,
                                           std::function<void()> retryAction,
                                           std::function<void()> continueYesAction,
                                           std::function<void()> continueNoAction) {
    setSkillAndContinueActions(std::move(buttonCharaCardSkillAction),
                               std::move(buttonSceneCardSkillAction), std::move(continueYesAction),
                               std::move(continueNoAction));
    SetButtonActionCharaPuzzle(std::move(buttonPauseAction), std::move(resumeAction),
                               std::move(quitAction), std::move(retryAction));
}
// The part that both button set-ups share. An action whose widget is not usable is dropped, and
// its button stays without one.
void UIManager::setSkillAndContinueActions(std::function<void(int)> charaCardAction,
                                           std::function<void(int)> sceneCardAction,
                                           std::function<void()> continueYesAction,
                                           std::function<void()> continueNoAction) {
    if (charaCardUI->IsUsable()) {
        charaCardUI->SetButtonAction(std::move(charaCardAction));
    }
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->SetButtonAction(std::move(sceneCardAction));
    }
    if (continueUI->IsUsable()) {
        continueUI->SetButtonAction(std::move(continueYesAction), std::move(continueNoAction));
    }
}
void UIManager::SetButtonActionCharaPuzzle(std::function<void()> buttonPauseAction,
                                           std::function<void()> resumeAction,
                                           std::function<void()> quitAction,
                                           std::function<void()> retryAction) {
    SetButtonAction(std::move(buttonPauseAction));
    if (pauseCharaPuzzleUI && pauseCharaPuzzleUI->IsUsable()) {
        pauseCharaPuzzleUI->SetButtonAction(std::move(resumeAction), std::move(quitAction),
                                            std::move(retryAction));
    }
}
void UIManager::showPauseDialogCharaPuzzle(std::int64_t score) {
    // The dimming layer goes up even if the dialog is not usable; hidePauseDialog takes it down
    // again under the same terms.
    fadePauseUI->SetActive(true);
    if (pauseCharaPuzzleUI && pauseCharaPuzzleUI->IsUsable()) {
        pauseCharaPuzzleUI->ShowDialog(score);
    }
}
void UIManager::showPauseDialog(const GameMission* mainMission,
                                const std::vector<std::shared_ptr<GameMission>>& subMissions,
                                std::int64_t score) {
    // The dialog takes the main mission by reference, so a null one means that no dialog is shown.
    if (pauseUI && pauseUI->IsUsable() && mainMission) {
        pauseUI->ShowDialog(*mainMission, subMissions, score);
    }
}
void UIManager::hidePauseDialog() {
    // The existence of the puzzle dialog selects the branch, not the mode. The dimming layer goes
    // down in either case, even when no dialog exists.
    if (pauseCharaPuzzleUI) {
        if (pauseCharaPuzzleUI->IsUsable()) {
            pauseCharaPuzzleUI->HideDialog();
        }
    } else if (pauseUI && pauseUI->IsUsable()) {
        pauseUI->HideDialog();
    }
    fadePauseUI->SetActive(false);
}
void UIManager::ShowContinueDialog(const Continue::ContinueDialogParam& param) {
    // The continue dialog shares its dimming layer with the pause dialogs, so hiding one of them
    // also removes the layer for another still open.
    fadePauseUI->SetActive(true);
    if (continueUI->IsUsable()) {
        continueUI->ShowDialog(param);
    }
}
void UIManager::HideContinueDialog() {
    if (continueUI->IsUsable()) {
        continueUI->HideDialog();
    }
    fadePauseUI->SetActive(false);
}
bool UIManager::IsVisibleContinueDialog() const {
    return continueUI->IsUsable() && continueUI->IsShow();
}
void UIManager::UpdateHaveGemContinueDialog(std::int64_t haveGem) {
    if (continueUI->IsUsable()) {
        continueUI->UpdateHaveGem(haveGem);
    }
}
// The challenge panel carries the pause action too, so both have to be locked together or the
// pause could still be opened through the other.
void UIManager::SetPauseInteractable(bool interactable) {
    if (pauseButtonUI->IsUsable()) {
        pauseButtonUI->SetInteractable(interactable);
    }
    if (challengeUI && challengeUI->IsUsable()) {
        challengeUI->SetInteractable(interactable);
    }
}
void UIManager::InitMissionClearTarget(const GameParam& gameParam) {
    if (clearTarget && clearTarget->IsUsable()) {
        // Picks the form of the target, so it has to run before SetMissionProgress: until then the
        // target widget has no form and ignores progress.
        clearTarget->InitClearTarget(gameParam);
    }
}
void UIManager::SetMissionProgress(const GameMission* mainMission,
                                   const std::vector<std::shared_ptr<GameMission>>& subMissions) {
    // The two parts are independent: without a main mission, or without a target widget, the
    // sub-missions still reach the challenge panel.
    if (clearTarget && clearTarget->IsUsable() && mainMission) {
        clearTarget->SetProgress(*mainMission);
    }
    if (challengeUI && challengeUI->IsUsable()) {
        challengeUI->SetProgress(subMissions);
    }
}
void UIManager::ClearGameMission() {
    if (clearTarget && clearTarget->IsUsable()) {
        clearTarget->StartClearAnimation();
    }
    clearCircleUI->Show();
}
// Undoes ClearGameMission: it stops the animation and hides the ripple, so a target can go from
// cleared back to not cleared.
void UIManager::FailGameMission() {
    if (clearTarget && clearTarget->IsUsable()) {
        clearTarget->HideClearAnimation();
    }
    clearCircleUI->Hide();
}
engine::Vec3 UIManager::GetBossGaugePos() const {
    // The origin stands for no position: it is returned in a mode without a target widget, and the
    // widget itself returns it for forms other than the boss gauge.
    return clearTarget ? clearTarget->BossGaugePos() : engine::Vec3{};
}

engine::Vec3 UIManager::GetCenterPos() const {
    return backgroundUI->CenterPosition();
}
engine::Vec3 UIManager::GetTimePos() const {
    return timeUI->Position();
}
engine::Vec3 UIManager::GetCoinPos() const {
    // Returns the cached icon position, taken in init and renewed by adjustPositions; before that
    // first frame has passed it is not yet adjusted to the viewport.
    return coinUI->Position();
}
// Chooses where a mini block flies: to the gauge of the given character's card when it fills a
// skill, else to the fever gauge, for which charaIndex plays no part.
engine::Vec3 UIManager::GetMiniBlockDestPos(int charaIndex, bool isCharaSkillGaugeAdd) const {
    return isCharaSkillGaugeAdd ? GetCharaCardDestPosition(charaIndex) : feverUI->Position();
}
engine::Vec3 UIManager::GetCharaCardDestPosition(int charaIndex) const {
    return charaCardUI->getDestPosition(charaIndex);
}
engine::Vec3 UIManager::GetSceneCardDestPosition(int sceneCardIndex) const {
    return sceneCardUI->GetDestPosition(sceneCardIndex);
}

// The bars left off for a broken template take no call; a bar is never switched off otherwise.
void UIManager::SetCharaSkillGaugeRate(int charaIndex, float rate) {
    if (charaCardUI->IsUsable()) {
        charaCardUI->SetSkillGaugeRate(charaIndex, rate);
    }
}
void UIManager::SetEnableCharaSkillButton(int charaIndex, bool set) {
    if (charaCardUI->IsUsable()) {
        charaCardUI->SetEnableSkillButton(charaIndex, set);
    }
}
bool UIManager::IsEnableCharaSkillButton(int charaIndex) const {
    // A bar that is not usable answers false, so a caller sees a button that cannot be tapped.
    return charaCardUI->IsUsable() && charaCardUI->IsEnableSkillButton(charaIndex);
}
void UIManager::UseCharaSkill(int charaIndex) {
    if (charaCardUI->IsUsable()) {
        charaCardUI->UseSkill(charaIndex);
    }
}
void UIManager::SetNotUse(int charaIndex) {
    if (charaCardUI->IsUsable()) {
        charaCardUI->SetNotUse(charaIndex);
    }
}
void UIManager::SetCharaSkillGaugeCheck(bool isCheck) {
    // Just stores a flag in the widget and touches none of its parts, hence no IsUsable test.
    charaCardUI->CheckGauge(isCheck);
}
void UIManager::SetSceneSkillGaugeRate(int sceneCardIndex, float rate) {
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->SetSkillGaugeRate(sceneCardIndex, rate);
    }
}
void UIManager::SetEnableSceneSkillButton(int sceneCardIndex, bool set) {
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->SetEnableSkillButton(sceneCardIndex, set);
    }
}
bool UIManager::IsEnableSceneSkillButton(int sceneCardIndex) const {
    return sceneCardUI->IsUsable() && sceneCardUI->IsEnableSkillButton(sceneCardIndex);
}
void UIManager::SetEnableSceneSkillPassive(int sceneCardIndex, bool set) {
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->SetEnableSkillPassive(sceneCardIndex, set);
    }
}
void UIManager::UseSceneSkill(int sceneCardIndex) {
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->UseSkill(sceneCardIndex);
    }
}
void UIManager::PlaySceneCardEndAnime(int sceneCardIndex) {
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->PlayEndAnime(sceneCardIndex);
    }
}
// Starts the opening of both card bars in the same call; a bar that is not usable does not hold
// the other back.
void UIManager::PlayFirstAnime() {
    if (charaCardUI->IsUsable()) {
        charaCardUI->PlayFirstAnime();
    }
    if (sceneCardUI->IsUsable()) {
        sceneCardUI->PlayFirstAnime();
    }
}

// The room play's widgets are stand-ins so far: their calls change nothing on the screen.
void UIManager::SetMultiScore(std::int64_t score) {
    multiScoreUI->SetMultiScore(score);
}
void UIManager::SetMultiUserScore(std::int64_t score) {
    multiScoreUI->SetUserScore(score);
}
void UIManager::SetMultiBigBlockSize(int bigBlockSize) {
    multiBigBlockUI->SetBigBlockSize(bigBlockSize);
}
void UIManager::SetMultiExplosionCount(int explosionCount) {
    multiBigBlockUI->SetExplosionCount(explosionCount);
}
void UIManager::SetMultiChestCount(int chestCount) {
    multiBigBlockUI->SetChestCount(chestCount);
}
void UIManager::SetMultiPlayerInfo(int userNo, const std::vector<int>& dropOutUserNoList) {
    multiPlayerUI->SetPlayerInfo(userNo, dropOutUserNoList);
}
void UIManager::SetBigBlockAlertEnable(bool isEnable) {
    // The alert is created in Multi mode alone, as is multiStart, so both need a null test; the
    // other Multi widgets exist in every mode.
    if (bigBlockAlert) {
        bigBlockAlert->SetEnable(isEnable);
    }
}
void UIManager::AddMultiLog(int userNo, int size) {
    multiLogUI->AddLog(userNo, size);
}
void UIManager::PlayMultiFirstAnime() {
    if (multiStart) {
        multiStart->PlayFirstAnime();
    }
}
void UIManager::SetBonusCoin(int coin) {
    multiCoinUI->SetCoin(coin);
}
void UIManager::SetBonusPoint(int point) {
    multiPointUI->SetPoint(point);
}
// Switches the screen to the bonus time: coins and points replace the score and the team panel,
// and background and bands take their bonus looks. Nothing in this class switches back. The fever
// gauge is emptied through the setter above, which brings its own IsUsable test.
void UIManager::changeToMultiBonusTimeUI() {
    multiCoinUI->SetEnable(true);
    multiPointUI->SetEnable(true);
    backgroundUI->SetBonusTimeBackground(true);
    headerUI->SetBonusTimeHeader(true);
    footerUI->SetBonusTimeFooter(true);
    multiScoreUI->SetEnable(false);
    multiPlayerUI->SetEnable(false);
    SetFeverGaugeRate(0);
}
engine::Vec3 UIManager::GetMultiCoinPos() const {
    return multiCoinUI->Position();
}
engine::Vec3 UIManager::GetMultiPointPos() const {
    return multiPointUI->Position();
}
engine::Vec3 UIManager::GetCurrentBigBlockPlayerPos() const {
    return multiPlayerUI->BigBlockPlayerPos();
}

}  // namespace Zavel::Scenes::Game::UI
