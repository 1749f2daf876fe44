/*
 * Carries the game manager's HUD calls over to the UIManager that SetHud supplied. Most methods
 * pass their arguments on unchanged, so the behaviour lies in the UIManager and this layer keeps
 * no HUD state of its own. The exceptions reshape the call: the button setters unpack a struct
 * into separate arguments, and SetMultiValues spreads one struct over several setters. The hud
 * pointer is used without a check, so SetHud must come before any of these calls.
 */
#include "Scenes/Game/Parts/HudPart.h"

#include "Scenes/Game/UI/UIManager.h"

namespace Zavel::Scenes::Game {

// onReady is taken by value and moved on, so this part keeps no copy and the UIManager decides
// when it runs.
void HudPart::Init(const GameParam& gameParam, std::function<void()> onReady) {
    hud->Init(gameParam, std::move(onReady));
}

void HudPart::UpdateProc(float dt) {
    hud->UpdateProc(dt);
}

void HudPart::SetPause(bool pause) {
    hud->SetPause(pause);
}

void HudPart::SetFever(bool isFever) {
    hud->SetFever(isFever);
}

void HudPart::SetFeverGaugeRate(float rate) {
    hud->SetFeverGaugeRate(rate);
}

void HudPart::SetTime(float remainingTime, float rate, bool number) {
    hud->SetTime(remainingTime, rate, number);
}

void HudPart::SetCombo(int comboNum, float comboTimer) {
    hud->SetCombo(comboNum, comboTimer);
}

void HudPart::PlayComboAnime() {
    hud->PlayComboAnime();
}

void HudPart::SetScore(std::int64_t score) {
    hud->SetScore(score);
}

void HudPart::SetFeverScore(std::int64_t score) {
    hud->SetFeverScore(score);
}

void HudPart::SetCoin(int coin) {
    hud->SetCoin(coin);
}

void HudPart::SetBonusCoin(int coin) {
    hud->SetBonusCoin(coin);
}

// The names differ across the two sides: the game manager's end countdown is the UIManager's
// SetCountDown, and visible both shows and hides it.
void HudPart::SetPlayEndCountDown(bool visible) {
    hud->SetCountDown(visible);
}

void HudPart::SetPauseInteractable(bool interactable) {
    hud->SetPauseInteractable(interactable);
}

void HudPart::HidePauseDialog() {
    hud->hidePauseDialog();
}

void HudPart::SetAfter(bool isAfter) {
    hud->SetAfter(isAfter);
}

void HudPart::SetSkill(bool isSkill) {
    hud->SetSkill(isSkill);
}

void HudPart::StartLastBonus() {
    hud->StartLastBonus();
}

void HudPart::SetCharaSkillGaugeRate(int charaIndex, float rate) {
    hud->SetCharaSkillGaugeRate(charaIndex, rate);
}

void HudPart::SetSceneSkillGaugeRate(int sceneCardIndex, float rate) {
    hud->SetSceneSkillGaugeRate(sceneCardIndex, rate);
}

void HudPart::UseCharaSkill(int charaIndex) {
    hud->UseCharaSkill(charaIndex);
}

void HudPart::UseSceneSkill(int sceneCardIndex) {
    hud->UseSceneSkill(sceneCardIndex);
}

void HudPart::PlaySceneCardEndAnime(int sceneCardIndex) {
    hud->PlaySceneCardEndAnime(sceneCardIndex);
}

// Like the other position getters, this asks the UIManager on each call and caches nothing, so the
// result reflects the HUD at that moment.
engine::Vec3 HudPart::GetMiniBlockDestPos(int charaIndex, bool isCharaSkillGaugeAdd) const {
    return hud->GetMiniBlockDestPos(charaIndex, isCharaSkillGaugeAdd);
}

engine::Vec3 HudPart::GetCoinPos() const {
    return hud->GetCoinPos();
}

engine::Vec3 HudPart::GetMultiCoinPos() const {
    return hud->GetMultiCoinPos();
}

engine::Vec3 HudPart::GetCenterPos() const {
    return hud->GetCenterPos();
}

engine::Vec3 HudPart::GetBossGaugePos() const {
    return hud->GetBossGaugePos();
}

void HudPart::InitMissionClearTarget(const GameParam& gameParam) {
    hud->InitMissionClearTarget(gameParam);
}

// The main mission is a plain pointer passed on as it is, null included; nothing is checked or
// kept here.
void HudPart::SetMissionProgress(const GameMission* mainMission,
                                 const std::vector<std::shared_ptr<GameMission>>& subMissions) {
    hud->SetMissionProgress(mainMission, subMissions);
}

void HudPart::ClearGameMission() {
    hud->ClearGameMission();
}

void HudPart::FailGameMission() {
    hud->FailGameMission();
}

void HudPart::SetButtonAction(const GameButtonActions& a) {
    // The actions are passed by position, and pause, resume, quit, retry and the two continue
    // answers share one function type. Swapping two of them would still compile and would leave a
    // button doing another's work, so the order must match the UIManager's parameters. The same
    // holds for the two skill actions, which both take an int.
    hud->SetButtonAction(a.charaCardSkill, a.sceneCardSkill, a.pause, a.resume, a.quit, a.retry,
                         a.continueYes, a.continueNo);
}

void HudPart::SetButtonActionCharaPuzzle(const GameButtonActions& a) {
    // The same eight actions in the same order, sent to the character puzzle's own setter; a new
    // field in GameButtonActions has to be added to both calls.
    hud->SetButtonActionCharaPuzzle(a.charaCardSkill, a.sceneCardSkill, a.pause, a.resume, a.quit,
                                    a.retry, a.continueYes, a.continueNo);
}

void HudPart::ShowPauseDialog(const GameMission* mainMission,
                              const std::vector<std::shared_ptr<GameMission>>& subMissions,
                              std::int64_t score) {
    hud->showPauseDialog(mainMission, subMissions, score);
}

void HudPart::ShowPauseDialogCharaPuzzle(std::int64_t score) {
    hud->showPauseDialogCharaPuzzle(score);
}

void HudPart::ShowContinueDialog(const UI::Continue::ContinueDialogParam& param) {
    hud->ShowContinueDialog(param);
}

void HudPart::PlayFirstAnime() {
    hud->PlayFirstAnime();
}

void HudPart::SetCharaSkillGaugeCheck(bool check) {
    hud->SetCharaSkillGaugeCheck(check);
}

// Const covers only the pointer held here, not the UIManager behind it, which is why const queries
// can call through hud freely.
bool HudPart::IsVisibleContinueDialog() const {
    return hud->IsVisibleContinueDialog();
}

void HudPart::HideContinueDialog() {
    hud->HideContinueDialog();
}

void HudPart::UpdateHaveGemContinueDialog(std::int64_t haveGem) {
    hud->UpdateHaveGemContinueDialog(haveGem);
}

void HudPart::SetEnableCharaSkillButton(int charaIndex, bool set) {
    hud->SetEnableCharaSkillButton(charaIndex, set);
}

bool HudPart::IsEnableCharaSkillButton(int charaIndex) const {
    return hud->IsEnableCharaSkillButton(charaIndex);
}

void HudPart::SetNotUse(int charaIndex) {
    hud->SetNotUse(charaIndex);
}

void HudPart::SetEnableSceneSkillButton(int sceneCardIndex, bool set) {
    hud->SetEnableSceneSkillButton(sceneCardIndex, set);
}

bool HudPart::IsEnableSceneSkillButton(int sceneCardIndex) const {
    return hud->IsEnableSceneSkillButton(sceneCardIndex);
}

void HudPart::SetEnableSceneSkillPassive(int sceneCardIndex, bool set) {
    hud->SetEnableSceneSkillPassive(sceneCardIndex, set);
}

engine::Vec3 HudPart::GetSceneCardDestPosition(int sceneCardIndex) const {
    return hud->GetSceneCardDestPosition(sceneCardIndex);
}

void HudPart::SkillActiveInfoChanged(const Skill::SkillActiveInfo& info) {
    hud->SkillActiveInfoChanged(info);
}

void HudPart::SetSkillTimeAction(bool isSkillTimeAction) {
    hud->SetSkillTimeAction(isSkillTimeAction);
}

void HudPart::SetSkillEndMovie() {
    hud->SetSkillEndMovie();
}

void HudPart::SetFadeSkill(bool isFade) {
    hud->SetFadeSkill(isFade);
}

void HudPart::SetFadeSkillCanvas(bool enable) {
    hud->SetFadeSkillCanvas(enable);
}

void HudPart::SetFadeMovieCanvas(bool enable) {
    hud->SetFadeMovieCanvas(enable);
}

// Splits one set of room values into the UIManager's separate setters: score, big block size,
// explosion count, chest count, player info and the big block alert. The user's own score is not
// among them and goes through SetMultiUserScore.
void HudPart::SetMultiValues(const MultiValues& values) {
    hud->SetMultiScore(values.totalScore);
    hud->SetMultiBigBlockSize(values.bigBlockSize);
    hud->SetMultiExplosionCount(values.explosionCount);
    hud->SetMultiChestCount(values.chestCount);
    // Stands in for a missing drop-out list, so the UIManager gets a vector in either case. It is
    // static so that one empty vector, made on the first call, serves later ones too.
    static const std::vector<int> none;
    // The list is a pointer that may be null, meaning no drop-outs to show. With bigBlockUserNo 2
    // and a null list the call receives 2 and an empty vector; with a list holding 1 and 3 it
    // receives 2 and those two numbers.
    hud->SetMultiPlayerInfo(values.bigBlockUserNo,
                            values.dropOutUserNoList ? *values.dropOutUserNoList : none);
    hud->SetBigBlockAlertEnable(values.isAlertBigBlock);
}

void HudPart::SetMultiUserScore(std::int64_t score) {
    hud->SetMultiUserScore(score);
}

void HudPart::AddMultiLog(int userNo, int size) {
    hud->AddMultiLog(userNo, size);
}

void HudPart::PlayMultiFirstAnime() {
    hud->PlayMultiFirstAnime();
}

void HudPart::ChangeToMultiBonusTimeUI() {
    hud->changeToMultiBonusTimeUI();
}

void HudPart::SetBonusPoint(int point) {
    hud->SetBonusPoint(point);
}

}  // namespace Zavel::Scenes::Game
