/*
 * Handles boss scoring, the continue offer and the finish request of a stage map play. On boss
 * plays, size changes, deletions and the end of a fever go to the score manager, which gets
 * calcBossScoreCallback to report points; that feeds the boss gauge and stops new bosses once the
 * clear target is reached. For a continue, CheckContinue looks for a reason and stores the
 * dialog's figures in continueDialogParam, which ShowContinueDialog then reads, so the check has
 * to come first.
 */
#include "Scenes/Game/GameSingleModeStagemap.h"

#include "Common/User/UserManager.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameRecordLists.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/UI/Pause/PauseDialogParam.h"
#include "Scenes/Game/UI/UIParam.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

namespace {

using Condition = ::Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;

// Multiplies before dividing, to keep the precision, and rounds toward zero: 90 percent of 1005 is
// 90450 / 100, which gives 904.
std::int64_t percentOf(std::int64_t value, std::int32_t percent) {
    return WrapMath::Mul64(value, percent) / 100;
}

}  // namespace

void GameSingleModeStagemap::ShowPauseDialog(std::int64_t score) {
    if (IUIManager* ui = gameManager->UIManager()) {
        ui->ShowPauseDialog(missionManager.MainMission().get(), missionManager.SubMissions(),
                            score);
    }
}

Zavel::Common::Network::Http::Protocol::PuzzleFinishGameRequest
GameSingleModeStagemap::CreateFinishRequest() const {
    const GameStageInfo* stage = gameParam->StageInfo();
    const GameRecord& record = playRecord();
    // Filled by position, so the order must follow the request's own. A play without stage info
    // sends empty ids.
    return {stage ? stage->StagemapId() : std::string(),
            stage ? stage->StageId() : std::string(),
            realNormalScore(),
            record.BossGauge(),
            coinNum(),
            maxComboNum(),
            record.MainSkillNum(),
            record.SupportSkillNum(),
            record.SceneCardSkillNum1(),
            record.SceneCardSkillNum2(),
            record.FeverNum(),
            GameRecordLists::CreatePuzzleResultFuboDataList(record),
            GameRecordLists::CreatePuzzleResultChainList(record),
            record.GetChestDeleteList()};
}

GameProfileScoreInfo::Response GameSingleModeStagemap::CreateProfileScoreInfo(
    const Zavel::Common::Network::Http::Protocol::PuzzleFinishGameResponse& finishResponse) const {
    return createProfileScoreInfo(finishResponse);
}

GameStageInfo::StageData GameSingleModeStagemap::GetStageData() const {
    const GameStageInfo* stage = gameParam->StageInfo();
    return stage ? stage->GetStageData() : GameStageInfo::StageData{};
}

std::string GameSingleModeStagemap::getStagemapNameMsgId() const {
    const GameStageInfo* stage = gameParam->StageInfo();
    return stage ? stage->StagemapNameMsgId() : std::string();
}

std::string GameSingleModeStagemap::getStageNameMsgId() const {
    const GameStageInfo* stage = gameParam->StageInfo();
    return stage ? stage->StageNameMsgId() : std::string();
}

// Boss scoring ---------------------------------------------------------------------------------

void GameSingleModeStagemap::ChangeBlockSizeCallback(Blocks::BlockObject& block) {
    GameScoreManager* score = gameManager->ScoreManager();
    // A size change scores only while the block reports IsExplosion; other changes leave the gauge
    // alone.
    if (isBossPlay() && score && block.IsExplosion()) {
        score->CalcBossScore(block, [this](const Blocks::BlockObject& boss, std::int64_t points) {
            calcBossScoreCallback(boss, points);
        });
    }
}

void GameSingleModeStagemap::DeleteBlockListCallback(const Blocks::BlockList& deleteList) {
    GameScoreManager* score = gameManager->ScoreManager();
    if (isBossPlay() && score) {
        // The deleted blocks go over as one list, with no IsExplosion test on this side.
        score->CalcBossScore(deleteList,
                             [this](const Blocks::BlockObject& boss, std::int64_t points) {
                                 calcBossScoreCallback(boss, points);
                             });
    }
}

void GameSingleModeStagemap::EndFever() {
    GameScoreManager* score = gameManager->ScoreManager();
    Blocks::BlockManager* board = gameManager->BlockManager();
    if (!isBossPlay() || !score || !board) {
        return;
    }
    // Walks the whole board, since any block on it may be exploding when the fever ends, and
    // scores each of those on its own.
    for (Blocks::BlockObject* block : board->GetBlockList().List()) {
        if (block->IsExplosion()) {
            score->CalcBossScore(*block,
                                 [this](const Blocks::BlockObject& boss, std::int64_t points) {
                                     calcBossScoreCallback(boss, points);
                                 });
        }
    }
}

// Books the points of one scored boss. The gauge is read before BossGaugeProc receives the new
// points; the other way round, the crossing of the target could not be told from the gauge.
void GameSingleModeStagemap::calcBossScoreCallback(const Blocks::BlockObject& block,
                                                   std::int64_t score) {
    // The score manager hands back the board's own boss block, which the scoring marks.
    auto* boss =
        const_cast<Blocks::BlockObjectBoss*>(dynamic_cast<const Blocks::BlockObjectBoss*>(&block));
    IGameRecord* record = gameManager->GameRecord();
    const auto& main = missionManager.MainMission();
    // The cast gives null for a block that is not a boss, and such a block changes neither the
    // gauge nor any mark.
    if (!boss || !record) {
        return;
    }
    const std::int64_t gauge = record->PlayRecord().BossGauge();
    const std::int64_t norm = main ? main->Norm() : GameMission::NoNorm;
    // With a target of 1000, a gauge of 900 and 150 points, 900 is below and 1050 is not, so this
    // boss crosses it. Once the gauge stands at 1050 the first test fails and the finish sound is
    // not repeated.
    if (gauge < norm && WrapMath::Add64(gauge, score) >= norm) {
        // The boss that crosses the clear target is the last: no new boss comes after it.
        boss->IsLastBoss(true);
        if (IGameSound* sound = gameManager->GameSound()) {
            sound->PlaySE(GameSound::SE::BossFinish);
        }
        if (Blocks::BlockManager* board = gameManager->BlockManager()) {
            board->StopBossCreate();
        }
    }
    // Done for each scored boss, whether it crosses the target or not, so the record goes on
    // receiving points after the target is met.
    boss->IsCalcScore(true);
    record->BossGaugeProc(score);
    gameManager->DispBossDamageEffect(boss->Owner().GetTransform().Position());
}

// The continue offer -----------------------------------------------------------------------------

GameSingleModeStagemap::Rates GameSingleModeStagemap::rates() const {
    // Without continue info the rates keep their defaults, which spares the callers a null test.
    const GameContinueInfo* info = gameParam->ContinueInfo();
    if (!info) {
        return {};
    }
    return {info->ScoreBonusRatePlayerLevel(), info->ScoreBonusRateItem(),
            info->ScoreBonusRateStagemap(), info->ChallengeBonusRate()};
}

std::int64_t GameSingleModeStagemap::bonusScore() const {
    const GameScoreManager* score = gameManager->ScoreManager();
    const Rates r = rates();
    // Applies the level, item and stage map rates only. r.challenge is kept for the sub missions.
    return GameScoreManager::CalcAllScoreBonusScore(score ? score->RealNormalScore() : 0, r.level,
                                                    r.item, r.stagemap, 0);
}

bool GameSingleModeStagemap::CheckContinue(std::int32_t continuePercent) {
    // A play that already reports IsContinue gets no further offer.
    if (gameManager->IsContinue()) {
        return false;
    }
    // Cleared before the search, so that a check which finds no reason leaves no old figures for
    // ShowContinueDialog.
    continueDialogParam.reset();
    const ConditionType reason = checkContinueConditionType(continuePercent);
    if (reason == ConditionType::None) {
        return false;
    }
    continueDialogParam = createContinueDialogParam(reason);
    return true;
}

GameSingleModeStagemap::ConditionType GameSingleModeStagemap::checkContinueConditionType(
    std::int32_t continuePercent) const {
    const auto& main = missionManager.MainMission();
    if (!main) {
        return ConditionType::None;
    }
    const Rates r = rates();
    // Progress is compared with its bonuses included, so a play can count as cleared when its raw
    // score falls short. Reaching the norm exactly counts as cleared too.
    if (main->CalcAllProgress(r.level, r.item, r.stagemap, 0) < main->Norm()) {
        return checkContinueConditionTypeStageNoClear(continuePercent);
    }
    return checkContinueConditionTypeStageClear(continuePercent);
}

GameSingleModeStagemap::ConditionType
GameSingleModeStagemap::checkContinueConditionTypeStageNoClear(std::int32_t continuePercent) const {
    // Relies on the caller having tested that a main mission exists.
    const GameMission& main = *missionManager.MainMission();
    const Condition condition = main.GetConditionType();
    // For other conditions the mission itself judges nearness, with the bonuses. A boss condition
    // is judged below on raw progress: with a norm of 1000 and 80 percent, 800 to 999 earns an
    // offer and 799 does not.
    if (condition != Condition::mid_boss && condition != Condition::boss) {
        const Rates r = rates();
        return main.IsContinueProgress(*gameManager, continuePercent, r.level, r.item, r.stagemap,
                                       0)
                   ? ConditionType::ClearTargetScore
                   : ConditionType::None;
    }
    // A boss's own progress, without bonuses.
    return main.Progress() < main.Norm() &&
                   main.Progress() >= percentOf(main.Norm(), continuePercent)
               ? ConditionType::ClearTargetOther
               : ConditionType::None;
}

// Looks for a reason to go on after the target is met: high scores first, then sub missions. The
// first match wins, so the order of the tests decides which offer the player sees.
GameSingleModeStagemap::ConditionType GameSingleModeStagemap::checkContinueConditionTypeStageClear(
    std::int32_t continuePercent) const {
    const GameContinueInfo* info = gameParam->ContinueInfo();
    const std::int64_t score = bonusScore();
    if (info) {
        // The player's own high score first, then the character's, then the ranking's.
        const struct {
            std::int64_t highScore;
            ConditionType over;
            ConditionType near;
        } highScores[] = {
            {info->PlayerHighScore, ConditionType::HighScorePlayerOver,
             ConditionType::HighScorePlayer},
            {info->PlayerHighScoreCharaCard, ConditionType::HighScoreCharaOver,
             ConditionType::HighScoreChara},
            {info->RankingHighScore, ConditionType::HighScoreRankingOver,
             ConditionType::HighScoreRanking},
        };
        for (const auto& high : highScores) {
            // Without this skip a high score of 0 would count as beaten by a score of 0.
            if (high.highScore <= 0) {
                continue;
            }
            // With a high score of 10000 and 90 percent, 10000 or more gives the over reason and
            // 9000 to 9999 the near one. Below 9000 the search moves on to the next high score.
            if (score >= high.highScore) {
                return high.over;
            }
            if (score >= percentOf(high.highScore, continuePercent)) {
                return high.near;
            }
        }
    }
    // High scores count for a sum challenge as well; only the sub missions below are left out.
    if (missionManager.IsSumChallenge()) {
        return ConditionType::None;
    }
    const Rates r = rates();
    for (const auto& sub : missionManager.SubMissions()) {
        // One sub mission within reach is enough here. The dialog later lists all of them.
        if (sub->IsContinueProgress(*gameManager, continuePercent, r.level, r.item, r.stagemap,
                                    r.challenge)) {
            return ConditionType::Challenge;
        }
    }
    return ConditionType::None;
}

UI::Continue::ContinueDialogParam GameSingleModeStagemap::createContinueDialogParam(
    ConditionType reason) const {
    using Param = UI::Continue::ContinueDialogParam;
    // CheckContinue comes here only with a reason other than None, and each such reason requires a
    // main mission, so the pointer is set.
    const GameMission& main = *missionManager.MainMission();
    const GameContinueInfo* info = gameParam->ContinueInfo();
    const Rates r = rates();
    std::int64_t norm = 0;
    switch (reason) {
        case ConditionType::HighScoreRanking:
        case ConditionType::HighScoreRankingOver:
            norm = info ? info->RankingHighScore : 0;
            break;
        case ConditionType::HighScoreChara:
        case ConditionType::HighScoreCharaOver:
            norm = info ? info->PlayerHighScoreCharaCard : 0;
            break;
        case ConditionType::HighScorePlayer:
        case ConditionType::HighScorePlayerOver:
            norm = info ? info->PlayerHighScore : 0;
            break;
        case ConditionType::ClearTargetOther:
            norm = main.Norm();
            break;
        // ClearTargetScore and Challenge keep a norm of 0; the main mission's data and the
        // challenge list are passed to Init separately.
        default:
            break;
    }
    // Raw progress, so bonuses do not shrink the gap. It goes negative once the target is passed:
    // norm 1000 and progress 1200 give -200.
    const std::int64_t missing = WrapMath::Add64(main.Norm(), -main.Progress());
    const GameScoreManager* score = gameManager->ScoreManager();
    // Only the boss condition has its gap converted to a size. A mid_boss keeps the plain
    // difference, as does a boss when there is no score manager.
    const std::int64_t needClearValue = main.GetConditionType() == Condition::boss && score
                                            ? score->CalcNeedClearBossSize(missing)
                                            : missing;
    const auto user = ::Zavel::Common::User::UserManager::Instance().UserData();
    std::optional<Param::ChallengeParam> challengeData;
    // For other reasons the optional stays empty, so the dialog's parameters can tell that there
    // is no list.
    if (reason == ConditionType::Challenge) {
        Param::ChallengeParam challenges;
        if (const GameStageInfo* stage = gameParam->StageInfo()) {
            challenges.stageData = stage->GetStageData();
        }
        for (const auto& sub : missionManager.SubMissions()) {
            // Met and unmet missions both go in, in the order of SubMissions, each as its progress
            // with all four rates and its target.
            challenges.gameMissionArray.push_back(
                {sub->CalcAllProgress(r.level, r.item, r.stagemap, r.challenge), sub->Norm()});
        }
        challengeData = std::move(challenges);
    }
    // The stage map's silhouette, loaded with its pictures, as the pause dialog shows it.
    const UI::UIParam* ui = gameParam->GetUIParam();
    // The UI parameters or the pause parameters may be absent; the sprite is then null and the
    // dialog's figures are still built.
    const UI::Pause::PauseDialogParam* pause = ui ? ui->SingleParam().PauseDialogParam() : nullptr;
    Param param;
    // The progress passed here includes bonuses while needClearValue does not, so the two need not
    // add up to the norm. Missing user data or continue info shows as 0 gems.
    param.Init(gameParam->GameMode(), reason, norm,
               main.CalcAllProgress(r.level, r.item, r.stagemap, 0), needClearValue, bonusScore(),
               user ? user->GetTotalFuboGem() : 0, info ? info->ContinueGem() : 0,
               getStagemapNameMsgId(), getStageNameMsgId(), pause ? pause->CharaSprite() : nullptr,
               main.ChallengeData(), std::move(challengeData));
    return param;
}

void GameSingleModeStagemap::ShowContinueDialog() {
    // Nothing is stored when the last search found no reason, and then neither the dialog nor the
    // voice starts.
    if (!continueDialogParam) {
        return;
    }
    if (IUIManager* ui = gameManager->UIManager()) {
        ui->ShowContinueDialog(*continueDialogParam);
    }
    // Tested apart from the UI manager, so the voice plays even where no dialog can be shown.
    if (IGameSound* sound = gameManager->GameSound()) {
        sound->PlayCharaVoice(0, GameSound::VoiceType::game_continue);
    }
}

}  // namespace Zavel::Scenes::Game
