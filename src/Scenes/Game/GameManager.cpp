/*
 * Runs one play as a state machine over a set of parts such as board, input, skills, score, HUD
 * and sound. Init wires them together and sets isInit last, which lets OnUpdate begin stepping.
 * Each frame moves the raw input, then the current state, then skills, board and the remaining
 * parts. The board reports deletions through callbacks, which turn them into score, fever points,
 * skill gauge, combo and a resized last block. Parts may be null and are tested before use,
 * whereas gameFever and gameCombo are used untested and exist only once Init has made them.
 */
#include "Scenes/Game/GameManager.h"

#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Game/Animation/GameAnimation.h"
#include "Scenes/Game/Blocks/BlockGenerator.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BoardTuning.h"
#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/GameBoardPlay.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/Skill/SkillInfo.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"
#include "Scenes/SceneManager.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/physics/point_effector_2d.h"

namespace Zavel::Scenes::Game {

namespace {

// The skill's card as its still cut-in shows it; none for a skill whose movie takes its place.
const Skill::SkillInfo::Param* SkillCutinOf(const ISkillManager* skills, int skillIndex) {
    const Skill::SkillInfo* info = skills ? skills->GetSkillInfo() : nullptr;
    // An index outside 0 to Count() - 1 also gives null, so the cut-in methods can treat an
    // unknown skill and a movie skill alike.
    if (!info || skillIndex < 0 || skillIndex >= info->Count()) {
        return nullptr;
    }
    const Skill::SkillInfo::Param& param = info->GetParam(skillIndex);
    return param.IsEnableCutin() ? &param : nullptr;
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// A manager whose Init did not finish (the load then ends in the Error scene) steps nothing.
void GameManager::OnUpdate() {
    if (isInit) {
        updateFrame(static_cast<float>(engine::Time::DeltaTime()));
    }
}

void GameManager::Init() {
    // Stays false until the last line, so a repeated Init that breaks off halfway does not leave a
    // half-built play being stepped.
    isInit = false;
    if (parts.managerParam) {
        managerParam = *parts.managerParam;
    }
    managerParam.Init();
    initStateMachines();
    charaInfo.Init(gameParam->CharaParams());
    Effect::EffectObject::StaticInit();
    if (parts.effectManager) {
        parts.effectManager->Init();
    }
    if (auto* ui = parts.uiManager) {
        // The coins' goal is a HUD position, so it is set in the callback handed to the HUD's Init
        // and not directly here. A multi play uses a different counter position.
        ui->Init(*gameParam, [this, ui] {
            if (parts.coinManager) {
                parts.coinManager->InitDestPos(gameParam->GameMode() == GameParam::EMode::Multi
                                                   ? ui->GetMultiCoinPos()
                                                   : ui->GetCoinPos());
            }
        });
        ui->SetFever(false);
    }
    initUIButtonAction();
    if (parts.skillManager) {
        parts.skillManager->Init(*this, *gameParam, charaInfo);
    }
    // Comes after the skill manager's Init, because the generator is given its PlaySkills. Comes
    // before the input and score set-up, because it may set parts.blockManager to null and both of
    // those read it.
    initBoard();
    if (parts.gameInput) {
        parts.gameInput->Init(parts.blockManager);
    }
    if (parts.gameSound) {
        const GameStageInfo* stage = gameParam->StageInfo();
        parts.gameSound->Init(stage ? &stage->GetStageData() : nullptr, charaInfo,
                              gameParam->GetCharaCardBGMParam());
    }
    // gameFever and gameCombo must exist before initAbility, which adds start bonuses to them
    // without a null test.
    gameFever = createFeverInstance();
    if (parts.feverParam) {
        gameFever->Init(gameParam.get(), *parts.feverParam);
    }
    gameCombo = std::make_unique<GameCombo>();
    gameCombo->Init(*gameParam, managerParam);
    if (parts.coinManager) {
        parts.coinManager->Init([this](int num) { addCoinVisibleNum(num); });
    }
    if (parts.gameAnimation) {
        parts.gameAnimation->Init();
    }
    gameTimer.Init(gameParam->LimitTime(), managerParam.GuideWait());
    if (parts.scoreManager && parts.blockManager) {
        parts.scoreManager->Init(*gameParam, parts.blockManager->GetBlockGameParam());
    }
    initMission();
    if (parts.gameRecord) {
        parts.gameRecord->Init(charaInfo);
    }
    // Runs before initUIValues so that the HUD's first fever gauge already includes the start
    // bonus.
    initAbility();
    initUIValues();
    updateMission(true);
    isPause = false;
    isInit = true;
}

void GameManager::initBoard() {
    Blocks::BlockManager* board = parts.blockManager;
    // The board needs its tuning and its effect manager. If either is missing the pointer is
    // cleared, so that elsewhere a single null test on blockManager is enough to recognise a play
    // without a board.
    if (!board || !parts.boardTuning || !parts.blockEffectManager) {
        parts.blockManager = nullptr;
        return;
    }
    // The tuning is copied into a member, so the generator and the board are given parts of this
    // manager's own object and not of the authored one.
    boardTuning = std::make_unique<Blocks::BoardTuning>(*parts.boardTuning);
    Blocks::BlockGeneratorPlay play = MakeBlockGeneratorPlay(
        *gameParam, parts.skillManager ? parts.skillManager->PlaySkills() : nullptr);
    play.dress = parts.blockDress;
    blockGenerator = std::make_unique<Blocks::BlockGenerator>(
        boardTuning->generatorParam, boardTuning->typeParams, std::move(play));
    board->Init(boardTuning->managerParam, *parts.blockEffectManager, *blockGenerator);
    // The callbacks capture this, so they may be called only while the manager lives. The list
    // callback is the one that returns a value, the score of the deleted batch.
    board->SetDelegete([this](Blocks::BlockObject& block) { deleteBlockCallback(block); },
                       [this](Blocks::BlockObject& block) { changeBlockSizeCallback(block); },
                       [this](Blocks::BlockList& list, const Blocks::ReplenishBonusSize& bonus) {
                           return deleteBlockListCallback(list, bonus);
                       },
                       [this] { bossEntryEffectCallback(); });
}

void GameManager::initAbility() {
    const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
    if (!abilities) {
        return;
    }
    // The fever bonus is a percentage turned into a fraction: 25 becomes a gauge rate of 0.25. The
    // skill gauges below take their percentage unchanged.
    if (const std::int32_t bonus = abilities->GetStartFeverGaugeBonus(); bonus > 0) {
        gameFever->SetFeverGaugeRate(static_cast<float>(bonus) / 100.0f);
    }
    if (const std::int32_t combo = abilities->GetStartComboNumBonus(); combo > 0) {
        // Goes straight to gameCombo and not through addComboNum, so a starting combo neither
        // plays the combo animation nor grows blocks.
        gameCombo->AddComboNum(combo);
    }
    // Every gauge starts empty, so only a bonus changes one.
    if (const std::int32_t chara = abilities->GetStartCharaSkillGaugeBonus(); chara > 0) {
        setCharaSkillGauge(charaInfo.MainCharaIndex(), static_cast<float>(chara), true);
    }
    if (const std::int32_t scene = abilities->GetStartSceneSkillGaugeBonus(); scene > 0) {
        for (const GameSceneCardParam& card : gameParam->SceneCardParams()) {
            setSceneSkillGauge(card.SceneCardIndex(), static_cast<float>(scene), true);
        }
    }
}

void GameManager::initUIValues() {
    if (IUIManager* ui = parts.uiManager) {
        ui->InitMissionClearTarget(*gameParam);
        ui->SetTime(gameTimer.RemainingTimer(), 0, true);
        ui->SetFeverGaugeRate(gameFever->GetFeverGaugeRate());
    }
}

std::unique_ptr<GameFever> GameManager::createFeverInstance() {
    return std::make_unique<GameFeverSingle>();
}

void GameManager::addCoinVisibleNum(int num) {
    if (!parts.coinManager) {
        return;
    }
    parts.coinManager->AddVisibleCoin(num);
    if (IUIManager* ui = parts.uiManager) {
        if (gameParam->GameMode() == GameParam::EMode::Multi) {
            ui->SetBonusCoin(parts.coinManager->VisibleCoinNum());
        } else {
            ui->SetCoin(parts.coinManager->VisibleCoinNum());
        }
    }
    // The flag is raised here, when coins become visible, and lowered by updateFrame.
    if (isEnableCoinCountUpSeState()) {
        playCoinCountSE = true;
    }
}

void GameManager::updateFrame(float dt) {
    // Drops the flag once the shown coins have caught up with the coins gained: with 7 of 10 shown
    // it stays up, and at 10 of 10 it clears.
    if (playCoinCountSE && parts.coinManager &&
        parts.coinManager->VisibleCoinNum() == parts.coinManager->CoinNum()) {
        playCoinCountSE = false;
    }
    if (parts.gameInput) {
        parts.gameInput->UpdateInput(dt);
    }
    UpdateState(dt);
    if (parts.skillManager) {
        parts.skillManager->UpdateState(dt);
    }
    if (Blocks::BlockManager* board = parts.blockManager) {
        // The count is taken before the board steps, because it is already gone when the fall to
        // zero is noticed. Going from 4 to 0 within one update records 4.
        const int rensaNum = board->RensaNum();
        board->UpdateState(dt);
        if (rensaNum > 0 && board->RensaNum() == 0 && parts.gameRecord) {
            parts.gameRecord->UpdateRensaNum(rensaNum);
        }
    }
    if (parts.effectManager) {
        parts.effectManager->UpdateState(dt);
    }
    if (parts.coinManager) {
        parts.coinManager->UpdateState(dt);
    }
    if (parts.gameSound) {
        parts.gameSound->Update();
    }
    updateMission(false);
    if (parts.uiManager) {
        parts.uiManager->UpdateProc(dt);
    }
}

void GameManager::UpdateState(float dt) {
    if (stateMachine) {
        stateMachine->UpdateState(dt);
    }
}

// Ends the old state before the new one starts. at() throws for an index outside the list, and by
// then the old state has already been ended. A null entry leaves no current state, and UpdateState
// then does nothing.
void GameManager::setStateMachine(int stateMachineIndex) {
    if (stateMachine) {
        stateMachine->EndState();
    }
    stateMachine = stateMachineList.at(static_cast<std::size_t>(stateMachineIndex)).get();
    if (stateMachine) {
        stateMachine->StartState();
    }
}

void GameManager::setPause(bool pause) {
    isPause = pause;
    // The HUD's and the effects' tweens hold with the play.
    if (pause) {
        engine::Tweens::PauseAll();
    } else {
        engine::Tweens::PlayAll();
    }
    if (parts.gameAnimation) {
        parts.gameAnimation->Pause(pause);
    }
    if (parts.fieldEffector) {
        // Disabling the effector leaves its force magnitude alone, so nothing has to be restored
        // when play resumes.
        parts.fieldEffector->SetEnabled(!pause);
    }
    if (parts.blockManager) {
        parts.blockManager->SetPause(pause);
    }
    if (parts.effectManager) {
        parts.effectManager->SetPause(pause);
    }
    if (parts.skillManager) {
        parts.skillManager->SetPause(pause);
    }
    if (parts.uiManager) {
        parts.uiManager->SetPause(pause);
    }
    if (parts.coinManager) {
        parts.coinManager->SetPause(pause);
    }
    if (parts.gameSound) {
        parts.gameSound->Pause(pause);
    }
}

// Advances the play's clocks together: remaining and elapsed time, fever and combo. A stop state
// holds all of them, since the early return comes before the first.
void GameManager::UpdateTimer(float dt) {
    if (isTimerStopState()) {
        return;
    }
    gameTimer.UpdateRemainingTimer(dt);
    gameTimer.UpdateElapsedTimer(dt);
    if (parts.blockManager) {
        parts.blockManager->ElapsedTime(gameTimer.ElapsedTime());
    }
    if (gameTimer.IsEndCountDownSecond() && parts.gameSound) {
        parts.gameSound->PlayEndCountDown();
    }
    UpdateUITime();
    updateFever(dt);
    // The combo clock stands still during fever. The test comes after updateFever, so on the frame
    // in which the fever ends the combo already loses its dt.
    if (!IsFever()) {
        gameCombo->UpdateTimer(dt);
    }
    if (parts.uiManager) {
        parts.uiManager->SetCombo(gameCombo->ComboNum(), gameCombo->ComboTimer());
    }
}

void GameManager::UpdateUITime() {
    if (parts.uiManager) {
        // The second value is the share of the limit that has been used: with a limit of 60 and 45
        // remaining it is 1 - 45 / 60 = 0.25. The limit must not be zero.
        parts.uiManager->SetTime(gameTimer.RemainingTimer(),
                                 1.0f - gameTimer.RemainingTimer() / gameTimer.LimitTime(), true);
    }
}

void GameManager::SetPlayEndCountDown(bool visible) {
    if (parts.uiManager) {
        parts.uiManager->SetPlayEndCountDown(visible && gameTimer.IsPlayEndCountDown());
    }
}

// The flag is ignored, so fever time and bought time are added in the same way.
void GameManager::AddRemainingTime(float time, bool /*number*/) {
    gameTimer.AddRemainingTime(time);
}

void GameManager::AddExtendTime() {
    const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
    const float extension =
        gameParam->ItemInfo().PuzzleExtTime() + (abilities ? abilities->GetStartTimeBonus() : 0.0f);
    if (extension > 0) {
        AddRemainingTime(extension, true);
        // The limit grows with the remaining time so that the used share still starts at zero.
        // With 60 seconds extended by 5, 65 / 65 gives 0, whereas the old limit would give a
        // negative share.
        gameTimer.InitLimitTime(extension + gameParam->LimitTime());
        UpdateUITime();
    }
}

void GameManager::updateFever(float dt) {
    if (!IsFever()) {
        return;
    }
    if (gameFever->UpdateFever(dt)) {
        endFever();
    }
    if (parts.uiManager) {
        // Also runs on the frame that ends the fever, so the gauge finally shows the rate held by
        // gameFever and not the 0 set by endFever.
        parts.uiManager->SetFeverGaugeRate(gameFever->GetFeverGaugeRate());
    }
}

void GameManager::DispBossDamageEffect(engine::Vec3 startPos) {
    GameEffectManager* effects = parts.effectManager;
    if (!effects || !parts.uiManager) {
        return;
    }
    // The impact effect is created by the callback, at the goal it is given. It captures the
    // effect manager's pointer and not this.
    effects->DispBigBlockSupport(
        startPos, parts.uiManager->GetBossGaugePos(), [effects](engine::Vec3 goal) {
            effects->Create(GameEffectManager::EEffect::BigBlockSupportImpact, goal);
        });
}

void GameManager::StartFever() {
    gameFever->StartFever();
    if (parts.gameRecord) {
        parts.gameRecord->StartFever();
    }
    AddRemainingTime(gameFever->FeverBonusTime(), false);
    if (parts.uiManager) {
        parts.uiManager->SetFever(true);
        parts.uiManager->SetFeverGaugeRate(1);
    }
    StartAnimation(AnimationKind::Fever);
    if (const Skill::SkillPassiveInfo* passive = passiveInfo()) {
        for (const auto& bonus : passive->StartFeverBonusParams) {
            // Entries may be null. Each bonus grows up to bonusNum of the shuffled character
            // blocks and adds its share to the gauge of skill 0, where AddSkillGaugeRate ignores a
            // share of zero or less.
            if (bonus) {
                procBlockSkillBonus(bonus->bonusNum, bonus->bonusSize);
                AddSkillGaugeRate(0, bonus->bonusSkillGauge);
            }
        }
    }
    if (parts.blockManager) {
        parts.blockManager->StartFever();
    }
    if (parts.gameSound) {
        parts.gameSound->PlayBGM(IGameSound::BGM::Fever);
        parts.gameSound->PlaySE(GameSound::SE::Fever);
        parts.gameSound->PlayCharaVoice(charaInfo.MainCharaIndex(),
                                        GameSound::VoiceType::game_fever);
    }
}

void GameManager::ForceStartFever() {
    if (!IsTimeUp()) {
        StartFever();
    }
}

// A share of zero or less, or an index past the last skill, is ignored without any effect on the
// HUD. The index must not be negative.
void GameManager::AddSkillGaugeRate(int index, int percent) {
    if (percent <= 0 || !isAddSkillGauge() || !parts.skillManager ||
        index >= parts.skillManager->SkillNum()) {
        return;
    }
    parts.skillManager->AddGaugeRate(index, static_cast<float>(percent));
    showSkillGauge(index);
}

void GameManager::showSkillGauge(int index) {
    ISkillManager* skills = parts.skillManager;
    if (!parts.uiManager || !skills) {
        return;
    }
    // The HUD addresses gauges by character or by scene card and not by skill, so the skill index
    // is translated before the rate is shown.
    if (skills->IsCharaSkill(index)) {
        parts.uiManager->SetCharaSkillGaugeRate(skills->GetCharaIndex(index),
                                                skills->GetGaugeRate(index));
    } else {
        parts.uiManager->SetSceneSkillGaugeRate(skills->GetSceneCardIndex(index),
                                                skills->GetGaugeRate(index));
    }
}

const Skill::SkillPassiveInfo* GameManager::passiveInfo() const {
    return parts.skillManager ? parts.skillManager->GetPassiveInfo() : nullptr;
}

void GameManager::endFever() {
    gameFever->EndFever();
    // The score manager closes the fever before NormalScore is read below, so the HUD gets the
    // total as it stands after the fever.
    if (parts.scoreManager) {
        parts.scoreManager->EndFever();
    }
    if (parts.uiManager) {
        // The fever's own count ends: the HUD goes back to the normal score.
        if (parts.scoreManager) {
            parts.uiManager->SetScore(parts.scoreManager->NormalScore());
        }
        parts.uiManager->SetFever(false);
        parts.uiManager->SetFeverGaugeRate(0);
    }
    EndAnimation(AnimationKind::Fever);
    if (parts.blockManager) {
        parts.blockManager->EndFever();
    }
    // When the fever ends because time is up, the normal music is not started again.
    if (!IsTimeUp() && parts.gameSound) {
        parts.gameSound->PlayBGM(IGameSound::BGM::NormalSeq);
    }
}

void GameManager::ForceEndFever() {
    if (IsFever()) {
        endFever();
    }
}

void GameManager::deleteBlockCallback(Blocks::BlockObject& block) {
    if (block.TypeParam().EnableMiniBlock() && parts.effectManager) {
        parts.effectManager->DispMiniblock(block);
    }
    const bool isTap = block.TestFlag(Blocks::EFlags::TapImpact);
    // A tapped block earns its reward and skill gauge here, one block at a time. Chained blocks
    // get their gauge from deleteBlockListCallback as a whole list, so no block is counted by
    // both.
    if (isTap) {
        rewardProc(block);
        if (isAddSkillGauge() && block.IsCharaBlock() && parts.skillManager) {
            parts.skillManager->AddGaugeDeleteBlock(block);
        }
    }
    if (IGameSound* sound = parts.gameSound) {
        switch (block.GetDeleteSE()) {
            case Blocks::EDeleteSE::Damage:
                sound->PlaySE(GameSound::SE::BossBurst);
                break;
            case Blocks::EDeleteSE::Erase:
                sound->PlayEraseSE(isTap);
                break;
            default:
                break;
        }
    }
}

// Settles one batch of deleted blocks and returns its score. Record, score, fever points and chain
// gauge work on the batch as it arrived; Center blocks are then taken out, so combo, size and the
// bonuses count only the others.
std::int64_t GameManager::deleteBlockListCallback(
    Blocks::BlockList& deleteList, const Blocks::ReplenishBonusSize& replenishBonusSize) {
    Blocks::BlockManager* board = parts.blockManager;
    const bool isTap = deleteList.SearchTestFlag(Blocks::EFlags::TapImpact);
    if (parts.gameRecord) {
        parts.gameRecord->DeleteProc(deleteList);
    }
    std::int64_t score = 0;
    if (parts.scoreManager) {
        score = parts.scoreManager->CalcNormalScore(
            deleteList, board ? board->RensaNum() : 0, gameCombo->ComboNum(), IsFever(),
            parts.gameRecord,
            [this](const Blocks::BlockList& list, std::int64_t gained, bool dispGetScore) {
                calcNormalScoreCallback(list, gained, dispGetScore);
            });
    }
    if (isAddFeverPoint()) {
        // A true result starts the fever at once. The score was worked out above, so the batch
        // that fills the gauge is still scored as it stood before that fever began.
        if (gameFever->AddFeverPoint(deleteList)) {
            StartFever();
        }
        if (parts.uiManager) {
            parts.uiManager->SetFeverGaugeRate(gameFever->GetFeverGaugeRate());
        }
    }
    if (!isTap && isAddSkillGauge() && parts.skillManager) {
        parts.skillManager->AddGaugeChainBlockList(deleteList);
    }
    bool centerRemoved = false;
    // Walks backwards so that a removal does not shift entries still to be visited: taking out
    // entry 2 leaves entries 1 and 0 where they were.
    for (int i = deleteList.Count() - 1; i >= 0; --i) {
        Blocks::BlockObject* block = deleteList.Item(i);
        if (block->IsBlockType(Blocks::EBlockType::Center)) {
            deleteList.RemoveAt(i);
            block->ResetSelect();
            centerRemoved = true;
        }
    }
    // A batch made up of Center blocks is empty by now. It keeps its score but has no last block
    // to carry a result, and LastObject is dereferenced below.
    if (deleteList.Count() == 0 || !board) {
        return score;
    }
    // The blocks that remain are marked as having been deleted together with a Center block, since
    // the list itself no longer shows it.
    if (centerRemoved) {
        for (Blocks::BlockObject* block : deleteList.List()) {
            block->SetFlag(Blocks::EFlags::CenterImpact);
        }
    }
    const int chainCount = deleteList.Count();
    const int size = deleteList.CalcSize();
    const Skill::SkillPassiveInfo* passive = passiveInfo();
    int sizeBonus = board->CheckChainBonus(chainCount);
    if (passive) {
        // Passive bonuses add up, they do not replace one another. For a chain of 7, one that
        // needs 5 and gives 1 and one that needs 7 and gives 2 add 3 to the board's own bonus.
        for (const auto& bonus : passive->ChainBonusParams) {
            if (bonus && bonus->needChainNum <= chainCount) {
                sizeBonus += bonus->blockSizeUp;
            }
        }
    }
    // A chain of two or more blocks counts as one combo, whatever its length. Taps are counted in
    // deleteLastBlockCallback, and only when the block explodes.
    if (!isTap && chainCount > 1) {
        addComboNum(1);
    }
    // The last block alone carries the outcome of the batch: the callback, the blocks' size, the
    // bonus, the size cap and the replenish bonus. deleteLastBlockCallback later reads the result
    // back from it.
    deleteList.LastObject()->LastDelete().SetInfo(
        [this](Blocks::BlockObject& block) { deleteLastBlockCallback(block); }, deleteList, size,
        sizeBonus, board->GetBlockGameParam().SizeMax(), replenishBonusSize);
    const int chain = deleteList.CalcSize();
    for (int i = 0; i < deleteList.Count(); ++i) {
        Blocks::BlockObject* block = deleteList.Item(i);
        if (block->TypeParam().EnableMiniBlock()) {
            setMiniBlockInfo(i, *block, deleteList);
        }
        const bool exploding = isTap ? block->IsExplosionSize() : block->IsExplosion();
        if (!exploding) {
            continue;
        }
        int skillBonusSize = 0;
        if (passive) {
            // Every passive bonus whose size is reached applies. A block of size 12 meets a need
            // of 10 but not one of 15. The combo part counts straight away, while the size part is
            // used only if the board grants the explosion bonus below.
            for (const auto& bonus : passive->ExplosionBonusParams) {
                if (bonus && bonus->needExplosionSize <= block->Size()) {
                    addComboNum(bonus->bonusCombo);
                    skillBonusSize += bonus->bonusSize;
                }
            }
        }
        if (board->CheckExplosionBonus(*block)) {
            board->ProcExplosionBonus(
                *block, chain, skillBonusSize,
                [this](Blocks::BlockObject& receiver) { receiveExplosionBonusCallback(receiver); });
        }
    }
    return score;
}

// A tapped block's mini block flies to the HUD: to its character's card while that skill's gauge
// still fills, else to the fever gauge. A chained one flies to the next block of the chain.
void GameManager::setMiniBlockInfo(int blockIndex, Blocks::BlockObject& block,
                                   const Blocks::BlockList& deleteList) {
    // Used without a null test because the caller has already returned when there is no board.
    Blocks::BlockManager* board = parts.blockManager;
    if (!block.TestFlag(Blocks::EFlags::TapImpact)) {
        board->SetMiniBlockInfo(block, blockIndex, deleteList);
        return;
    }
    if (!parts.uiManager) {
        return;
    }
    bool isCharaSkillGaugeAdd = false;
    if (block.IsCharaBlock() && parts.skillManager) {
        // A negative index means the character has no skill, and the mini block is then sent as if
        // the gauge could take no more.
        const int skillIndex = parts.skillManager->GetCharaSkillIndex(block.CharaIndex());
        isCharaSkillGaugeAdd = skillIndex >= 0 && parts.skillManager->IsAddGauge(skillIndex);
    }
    board->SetMiniBlockInfo(
        block, blockIndex,
        parts.uiManager->GetMiniBlockDestPos(block.CharaIndex(), isCharaSkillGaugeAdd));
}

// Called back by the score manager. The HUD is given the running totals, while the score argument
// is the gain of this batch and is used only for the number shown over the board.
void GameManager::calcNormalScoreCallback(const Blocks::BlockList& deleteList, std::int64_t score,
                                          bool dispGetScore) {
    if (parts.uiManager && parts.scoreManager) {
        parts.uiManager->SetScore(parts.scoreManager->NormalScore());
        parts.uiManager->SetFeverScore(parts.scoreManager->FeverNormalScore());
    }
    if (dispGetScore) {
        DispGetScore(deleteList, score);
    }
}

void GameManager::DispGetScore(const Blocks::BlockList& deleteList, std::int64_t score) {
    if (!parts.effectManager) {
        return;
    }
    // The largest block of the batch decides the praise level, while the number appears at the
    // average position of the blocks.
    const int praiseIndex = managerParam.GetPraiseExplosionIndex(deleteList.MaxSize());
    const Effect::EffectObject* number =
        parts.effectManager->DispGetScore(deleteList.CalcAveragePos(), praiseIndex, score);
    // A level without a picture shows the number alone.
    if (number && praiseIndex >= 0 &&
        praiseIndex < static_cast<int>(parts.explosionSprites.size())) {
        parts.effectManager->DispPraise(parts.explosionSprites[praiseIndex],
                                        number->Owner().GetTransform().LocalPosition());
    }
}

// A tap's block explodes on its own; a chain's last block takes the chain's size and kind.
void GameManager::deleteLastBlockCallback(Blocks::BlockObject& block) {
    Blocks::BlockLastDelete& lastDelete = block.LastDelete();
    if (block.TestFlag(Blocks::EFlags::TapImpact)) {
        if (block.IsExplosion()) {
            if (block.IsCharaBlock()) {
                if (IGameSound* sound = parts.gameSound) {
                    GameSound::SE se = GameSound::SE::Burst;
                    if (IsFever()) {
                        // In fever a burst without ExplosionBonus uses BurstFever01. With the
                        // flag, a RensaNum of 2 still gives BurstFever02, and from 3 on it is
                        // BurstFever03.
                        const bool isFirstRounds =
                            parts.blockManager && parts.blockManager->RensaNum() < 3;
                        se = !block.TestFlag(Blocks::EFlags::ExplosionBonus)
                                 ? GameSound::SE::BurstFever01
                                 : (isFirstRounds ? GameSound::SE::BurstFever02
                                                  : GameSound::SE::BurstFever03);
                    }
                    sound->PlaySE(se);
                }
                // The voice switch exists only on the character class, so the cast is tested, and
                // a block of another class stays without a voice.
                const auto* chara = dynamic_cast<const Blocks::BlockObjectChara*>(&block);
                if (chara && chara->IsEnableVoice()) {
                    PlayCharaBurstVoice(block.CharaIndex(), block.Size());
                }
                UpdateUITime();
            }
            // This is where a tap earns its combo; a tapped block that does not explode adds none.
            addComboNum(1);
        }
        if (parts.blockManager) {
            parts.blockManager->SetReplenishBlock(block, lastDelete.ReplenishBonusSize());
        }
        return;
    }
    // The chain's size is set first, so that IsExplosion below is asked of the merged block and
    // not of the single block it was.
    block.SetSizeChain(lastDelete.Size(), lastDelete.SizeCharas());
    if (block.IsExplosion()) {
        block.SetFlag(Blocks::EFlags::ChainExplosion);
    }
    if (parts.blockManager) {
        // The block stays on the board as what the chain was made of, with the chain's size.
        switch (lastDelete.BlockType()) {
            case Blocks::EBlockType::Bonus:
                if (const auto* bonus = dynamic_cast<const Blocks::BlockObjectBonus*>(&block)) {
                    parts.blockManager->ChangeBonusBlock(block, bonus->BonusType());
                }
                break;
            case Blocks::EBlockType::Big:
                parts.blockManager->ChangeBigBlock(block);
                break;
            case Blocks::EBlockType::Chara:
                parts.blockManager->ChangeCharaBlock(block, lastDelete.CharaIndex());
                break;
            default:
                break;
        }
        // Called after the change of kind, so the board receives the block in its final form.
        parts.blockManager->SetReplenishBlock(block, lastDelete.ReplenishBonusSize());
    }
    // Comes last because lastDelete is a reference into the block and is read right up to the call
    // above.
    lastDelete.Reset();
}

void GameManager::changeBlockSizeCallback(Blocks::BlockObject& block) {
    if (IGameSound* sound = parts.gameSound) {
        // Growth makes no size-up sound in the start state, but a block ready to explode still
        // gives its cue below.
        if (!isStartState()) {
            sound->PlaySizeUpSE(block.Size());
        }
        if (block.IsExplosion()) {
            sound->PlaySE(GameSound::SE::PrevBurst);
        }
    }
    if (parts.blockManager) {
        parts.blockManager->InitBlockLayer(block);
    }
}

void GameManager::receiveExplosionBonusCallback(Blocks::BlockObject& block) {
    if (block.IsBlockType(Blocks::EBlockType::Boss) && parts.gameSound) {
        parts.gameSound->PlaySE(GameSound::SE::BossSizeUp);
    }
}

void GameManager::bossEntryEffectCallback() {
    if (parts.gameSound) {
        parts.gameSound->PlaySE(GameSound::SE::BossAlert);
    }
}

void GameManager::PlayCharaBurstVoice(int charaIndex, int explosionSize) {
    if (parts.gameSound) {
        parts.gameSound->PlayCharaVoice(charaIndex, managerParam.IsExcellent(explosionSize)
                                                        ? GameSound::VoiceType::game_chain
                                                        : GameSound::VoiceType::game_burst);
    }
}

namespace {

// The next block at or after the cursor that belongs to a character and is selectable.
Blocks::BlockObject* nextEligibleBlock(const Blocks::BlockList& list, int& cursor) {
    // The cursor moves past the returned block, so further calls with it continue and do not
    // return the same entry again. With eligible blocks at 1 and 3, the first call leaves it at 2
    // and the second at 4; after that the result is null.
    while (cursor < list.Count()) {
        Blocks::BlockObject* block = list.Item(cursor++);
        if (block->IsCharaBlock() && block->IsSelectOK()) {
            return block;
        }
    }
    return nullptr;
}

}  // namespace

// Every combo bonus due at the new count grows its blocks; one walk of one shuffle serves all
// of them, and growths left when it runs out are skipped. A bonus needing 0 combos never
// comes due.
void GameManager::addComboNum(int num) {
    if (!isAddComboNum()) {
        return;
    }
    // The count is compared before and after, so a call that leaves it unchanged cannot grant the
    // same bonuses a second time.
    const int before = gameCombo->SkillComboNum();
    gameCombo->AddComboNum(num);
    if (num > 0 && parts.uiManager) {
        parts.uiManager->PlayComboAnime();
    }
    const int now = gameCombo->SkillComboNum();
    const Skill::SkillPassiveInfo* passive = passiveInfo();
    if (now < 1 || now == before || !passive || !parts.blockManager) {
        return;
    }
    const Blocks::BlockList* shuffle = nullptr;
    int cursor = 0;
    for (const auto& bonus : passive->ComboBonusParams) {
        // A bonus comes due on multiples of its need: 10 fires at 10 and 20 but not at 15. The
        // test for a need of zero or less has to stand before the remainder, since a division by
        // zero would be undefined.
        if (!bonus || bonus->needComboNum <= 0 || bonus->blockSizeUp <= 0 ||
            now < bonus->needComboNum || now % bonus->needComboNum != 0) {
            continue;
        }
        // The list is fetched at the first bonus that is due and then kept, so the cursor stays
        // meaningful for the later ones and no list is requested when nothing is due.
        if (!shuffle) {
            shuffle = &parts.blockManager->GetBlockShuffleList();
        }
        for (int i = 0; i < bonus->blockSizeUpTargetNum; ++i) {
            Blocks::BlockObject* block = nextEligibleBlock(*shuffle, cursor);
            if (!block) {
                // Leaves the whole method and not just this bonus, because the cursor has reached
                // the end for the later ones too.
                return;
            }
            block->AddSizeSkill(bonus->blockSizeUp);
        }
    }
}

// Grows up to bonusNum different entries of the shuffled list by bonusSize each. With five asked
// for and three eligible, three grow and the rest of the bonus lapses.
void GameManager::procBlockSkillBonus(int bonusNum, int bonusSize) {
    if (!parts.blockManager || bonusNum <= 0) {
        return;
    }
    const Blocks::BlockList& shuffle = parts.blockManager->GetBlockShuffleList();
    int cursor = 0;
    for (int i = 0; i < bonusNum; ++i) {
        Blocks::BlockObject* block = nextEligibleBlock(shuffle, cursor);
        if (!block) {
            return;
        }
        block->AddSizeSkill(bonusSize);
    }
}

// A gauge set full readies its button as a filled gauge does; the charge sound only when
// `playChargeSE`.
void GameManager::setCharaSkillGauge(int charaIndex, float percent, bool playChargeSE) {
    ISkillManager* skills = parts.skillManager;
    // No skill manager gives -1, the same answer as a character without a skill, so one test
    // covers both.
    const int index = skills ? skills->GetCharaSkillIndex(charaIndex) : -1;
    if (index == -1) {
        return;
    }
    skills->SetGaugeRate(index, percent);
    IUIManager* ui = parts.uiManager;
    if (!ui) {
        return;
    }
    // The rate is read back from the skill manager, so the HUD shows what is stored and not the
    // percentage that was passed in.
    ui->SetCharaSkillGaugeRate(charaIndex, skills->GetGaugeRate(index));
    // An enabled button means the full gauge has already been announced, so setting it full again
    // repeats neither the sound nor the voice.
    if (skills->IsGaugeMax(index) && !ui->IsEnableCharaSkillButton(charaIndex)) {
        if (playChargeSE && parts.gameSound) {
            parts.gameSound->PlaySE(GameSound::SE::SkillMax);
            parts.gameSound->PlayCharaVoice(charaIndex, GameSound::VoiceType::game_charge);
        }
        ui->SetEnableCharaSkillButton(charaIndex, true);
    }
}

void GameManager::setSceneSkillGauge(int sceneCardIndex, float percent, bool playChargeSE) {
    ISkillManager* skills = parts.skillManager;
    const int index = skills ? skills->GetSceneCardSkillIndex(sceneCardIndex) : -1;
    if (index == -1) {
        return;
    }
    skills->SetGaugeRate(index, percent);
    IUIManager* ui = parts.uiManager;
    if (!ui) {
        return;
    }
    ui->SetSceneSkillGaugeRate(sceneCardIndex, skills->GetGaugeRate(index));
    // As for characters, the button's state keeps the charge from being announced twice. The
    // charge effect belongs to that first time too, but it does not depend on playChargeSE.
    if (skills->IsGaugeMax(index) && !ui->IsEnableSceneSkillButton(sceneCardIndex)) {
        if (playChargeSE && parts.gameSound) {
            parts.gameSound->PlaySE(GameSound::SE::SkillMax);
        }
        ui->SetEnableSceneSkillButton(sceneCardIndex, true);
        if (parts.effectManager) {
            parts.effectManager->Create(GameEffectManager::EEffect::SceneSkillCharge,
                                        ui->GetSceneCardDestPosition(sceneCardIndex));
        }
    }
}

bool GameManager::FirstReplenishBlock(engine::Vec2 position) {
    return !parts.blockManager || parts.blockManager->FirstReplenishBlock(position);
}

void GameManager::FinishPlayStartCountDownCallback() {
    if (IsRestart()) {
        return;
    }
    // A start bonus can fill the gauge before any block is deleted: 100 percent sets the rate to
    // 1. Fever otherwise begins when a deletion adds points, so a gauge that is already full is
    // caught here.
    if (gameFever->IsFeverPointMax() && !IsTimeUp()) {
        StartFever();
    }
    if (ISkillManager* skills = parts.skillManager) {
        // Every skill index is offered, and StartAlwaysSkill is left to sort out which ones apply.
        for (int i = 0; i < skills->SkillNum(); ++i) {
            skills->StartAlwaysSkill(i, *this, parts.blockManager);
        }
    }
    if (parts.blockManager) {
        parts.blockManager->SetSpriteEnable(true);
    }
}

void GameManager::UpdateTouch(float dt) {
    IGameInput* input = parts.gameInput;
    if (!input) {
        return;
    }
    Blocks::BlockManager* board = parts.blockManager;
    // The selection count is taken before the input steps, and also before the End switch, so a
    // change made by either is seen in the comparison below.
    const int before = board ? board->GetSelectList(ESelecter::Player).Count() : 0;
    // Ending the input closes a touch still in progress. The test on State keeps End from being
    // entered again on each later frame.
    if ((IsTimeUp() || IsGameEnd()) && input->State() != IGameInput::EState::End) {
        input->SetState(IGameInput::EState::End);
    }
    input->UpdateState(dt);
    if (!board || !parts.gameSound) {
        return;
    }
    Blocks::BlockList& selected = board->GetSelectList(ESelecter::Player);
    const int after = selected.Count();
    // An empty selection resets the chain sound, and otherwise only a changed count is heard.
    // Going from 3 to 4 or from 4 to 3 plays a sound for the new count, while staying at 3 is
    // silent.
    if (after < 1) {
        parts.gameSound->ResetChainSe();
    } else if (after != before) {
        const Blocks::BlockObject* last = selected.List().back();
        parts.gameSound->PlayChainSE(after, last->BlockType() == Blocks::EBlockType::Center);
    }
}

void GameManager::OnButtonSkill(int index) {
    if (IsTimeUp() || !isUseSkillOk()) {
        return;
    }
    // Remembered because the cut-in methods take no index and look the skill up through this
    // member.
    skillIndex = index;
    if (parts.blockManager) {
        parts.blockManager->SetSelectDeleteBlockDefaultSortingOrder();
    }
    if (parts.gameInput) {
        // Sending the input to Wait settles a chain still under the finger before the cut-in
        // begins.
        parts.gameInput->SetState(IGameInput::EState::Wait);
    }
    if (parts.uiManager) {
        parts.uiManager->SetSkill(true);
    }
    setCutinState();
}

void GameManager::OnButtonCharaCardSkill(int charaIndex) {
    ISkillManager* skills = parts.skillManager;
    if (!skills || !isUseSkillOk()) {
        return;
    }
    // Turns the card into a skill index. A negative card, or a character without a skill, ends as
    // -1 and the press is ignored, as is a skill that IsNotUse rejects.
    const int index = charaIndex < 0 ? -1 : skills->GetCharaSkillIndex(charaIndex);
    if (index != -1 && !skills->IsNotUse(index)) {
        OnButtonSkill(index);
    }
}

void GameManager::OnButtonSceneCardSkill(int sceneCardIndex) {
    ISkillManager* skills = parts.skillManager;
    if (!skills || skills->IsAlwaysSkill(sceneCardIndex)) {
        return;
    }
    const int index = sceneCardIndex < 0 ? -1 : skills->GetSceneCardSkillIndex(sceneCardIndex);
    if (index != -1 && !skills->IsNotUse(index)) {
        OnButtonSkill(index);
    }
}

void GameManager::StartCutin() {
    if (const Skill::SkillInfo::Param* param = SkillCutinOf(parts.skillManager, skillIndex)) {
        if (parts.gameAnimation) {
            parts.gameAnimation->StartSkillCutin(param->textureCutinFrame, param->textureCutinImage,
                                                 param->nameMsgId, param->rarity);
        }
        if (parts.blockManager) {
            parts.blockManager->SetMovieSkillProperty(true);
        }
    }
    // Stands outside the cut-in branch because a skill whose movie replaces the still card has to
    // be prepared as well.
    if (parts.skillManager) {
        parts.skillManager->PrepareSkill(skillIndex);
    }
}

// A skill without a still card answers false at once, so nothing waits for a cut-in that
// StartCutin did not start.
bool GameManager::IsMoveCutin() const {
    return SkillCutinOf(parts.skillManager, skillIndex) &&
           IsMoveAnimation(AnimationKind::SkillCutin);
}

void GameManager::EndCutin() {
    // Uses the same test as StartCutin, so the movie property is cleared exactly where it was set.
    // skillIndex must therefore stay the same between the two calls.
    if (!SkillCutinOf(parts.skillManager, skillIndex)) {
        return;
    }
    if (parts.gameAnimation) {
        parts.gameAnimation->EndAnimation(AnimationKind::SkillCutin);
    }
    if (parts.blockManager) {
        parts.blockManager->SetMovieSkillProperty(false);
    }
}

void GameManager::StartSkill(int index) {
    if (parts.skillManager) {
        parts.skillManager->StartSkill(index);
    }
}

void GameManager::FinishSkill(int index) {
    // The fade is taken back before the HUD leaves its skill mode, whichever kind of skill has
    // finished.
    SetFadeSkill(false);
    ResetFadeLayer();
    if (!parts.uiManager) {
        return;
    }
    parts.uiManager->SetSkill(false);
    // The used card leaves and its gauge shows again, so that a refilled gauge brings it back in.
    if (parts.skillManager && !parts.skillManager->IsCharaSkill(index)) {
        parts.uiManager->PlaySceneCardEndAnime(parts.skillManager->GetSceneCardIndex(index));
    }
}

void GameManager::SetFadeSkill(bool isFade) {
    if (parts.uiManager) {
        parts.uiManager->SetFadeSkill(isFade);
    }
}

void GameManager::SetFadeMiddle() {
    // Shows the fade on the skill canvas alone. ResetFadeLayer is the counterpart that switches
    // both canvases off.
    if (parts.uiManager) {
        parts.uiManager->SetFadeSkillCanvas(true);
        parts.uiManager->SetFadeMovieCanvas(false);
    }
}

void GameManager::ResetFadeLayer() {
    if (parts.uiManager) {
        parts.uiManager->SetFadeSkillCanvas(false);
        parts.uiManager->SetFadeMovieCanvas(false);
    }
}

bool GameManager::WaitSkillMove() const {
    // True means that there is nothing left to wait for, which is also the answer when there is no
    // skill manager.
    return !parts.skillManager || !parts.skillManager->IsSkillMove();
}

void GameManager::ForceEndSkill() {
    if (parts.skillManager) {
        parts.skillManager->ForceEndSkill();
    }
}

void GameManager::SkillActiveInfoChanged(const Skill::SkillActiveInfo& info) {
    if (blockGenerator) {
        // The active skill's settings are copied field by field into the generator's own
        // structure, with each base position reduced to x and y.
        Blocks::BlockGenerator::SkillActiveReplenish replenish;
        replenish.isSkillActive = info.isSkillActive;
        replenish.skillBaseSortingOrder = info.blockBaseSortingOrder;
        replenish.replacedReplenishCharaIndexArray = info.replacedReplenishCharaIndexArray;
        replenish.activeSkillMainCharaIndexProb = info.mainCharaReplenishRate;
        replenish.maxRepenishNum = info.maxRepenishNum;
        replenish.isSkillExplosionStop = info.isSkillExplosionStop;
        for (const auto& [charaIndex, pos] : info.replaceReplenishBasePosMap) {
            replenish.replaceReplenishBasePosMap[charaIndex] = {pos.x, pos.y};
        }
        replenish.activeSkillReplenishBonusSize = info.activeSkillReplenishBonusSize;
        blockGenerator->SkillActiveInfoChanged(replenish);
    }
    if (parts.blockManager) {
        parts.blockManager->SetSkillActiveSortingOrder(info.blockBaseSortingOrder);
    }
    if (parts.uiManager) {
        parts.uiManager->SkillActiveInfoChanged(info);
    }
    if (parts.gameRecord) {
        // Null stands for no active skill, so the ids excluded from the record apply only while a
        // skill runs.
        parts.gameRecord->SkillActiveInfoChanged(info.isSkillActive ? &info.noGameRecordCharaIdSet
                                                                    : nullptr);
    }
    if (parts.scoreManager) {
        parts.scoreManager->SkillActiveInfoChanged(info.replaceScoreCharaIndexMap);
    }
}

void GameManager::SkillPassiveInfoChanged(const Skill::SkillPassiveInfo& info) {
    if (parts.blockManager) {
        // The board's parameters and the generator each receive the passive settings, because
        // existing blocks and new ones are governed by different objects.
        parts.blockManager->GetBlockGameParam().SkillPassiveInfoChanged(info);
    }
    if (blockGenerator) {
        blockGenerator->SkillPassiveInfoChanged(info);
    }
}

void GameManager::SetAfter(bool isAfter) {
    if (parts.uiManager) {
        parts.uiManager->SetAfter(isAfter);
    }
}

void GameManager::StartAnimation(AnimationKind kind) {
    if (parts.gameAnimation) {
        parts.gameAnimation->StartAnimation(kind);
    }
}

void GameManager::EndAnimation(AnimationKind kind) {
    if (parts.gameAnimation) {
        parts.gameAnimation->EndAnimation(kind);
    }
}

bool GameManager::IsMoveAnimation(AnimationKind kind) const {
    return parts.gameAnimation && parts.gameAnimation->IsMoveAnimation(kind);
}

void GameManager::SetFieldForceMagnitude(float force) {
    if (parts.fieldEffector) {
        parts.fieldEffector->SetForceMagnitude(force);
    }
}

void GameManager::UpdateFieldForceMagnitude(bool isFirstReplenishBlock) {
    // The first fill of the board has a force of its own, and every later call passes false to
    // return to the normal one.
    SetFieldForceMagnitude(isFirstReplenishBlock ? managerParam.FirstReplenishForceMagnitude()
                                                 : managerParam.ForceMagnitude());
}

void GameManager::SetBlockUpdate(bool isUpdate) {
    if (parts.blockManager) {
        parts.blockManager->SetBlockUpdate(isUpdate);
    }
}

void GameManager::SetBlockSleep(bool isSleep) {
    if (parts.blockManager) {
        parts.blockManager->SetBlockSleep(isSleep);
    }
}

bool GameManager::WaitBlockMove() const {
    // As with WaitSkillMove, true means finished, and a play without a board is not held up.
    return !parts.blockManager || !parts.blockManager->IsBlockMove();
}

bool GameManager::WaitAfter() const {
    // Both conditions must hold: the end animation is over and the blocks have come to rest.
    return !IsMoveAnimation(AnimationKind::End) && WaitBlockMove();
}

void GameManager::Final(SceneBuildIndex sceneBuildIndex, std::shared_ptr<SceneDataPack> dataPack) {
    if (parts.gameSound) {
        parts.gameSound->Final();
    }
    if (parts.skillManager) {
        parts.skillManager->Final();
    }
    // A retirement already stored in result is kept. Any other value is replaced by the outcome
    // worked out now, before the scene change.
    if (!IsRetire(result)) {
        result = getResult();
    }
    // Comes last, after sound and skills have been shut down and the result is settled. The data
    // pack is moved into the call, so it must not be used afterwards.
    SceneManager::Instance()->LoadScene(sceneBuildIndex, std::move(dataPack),
                                        Zavel::Common::Transition::Pattern::Fade);
}

}  // namespace Zavel::Scenes::Game
