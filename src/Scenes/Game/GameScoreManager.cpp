/*
 * Directs a play's scoring to a normal counter and, in boss mode only, to a boss counter. Init
 * needs the score tuning to be present and must come before any scoring. Normal scores are
 * calculated, added and reported in one pass, while boss points are only returned and handed to
 * the callback.
 */
#include "Scenes/Game/GameScoreManager.h"

#include <stdexcept>

#include "Scenes/Game/Blocks/BlockGameParam.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game {

void GameScoreManager::Init(const GameParam& gameParam,
                            const Blocks::BlockGameParam& blockGameParam) {
    Init(gameParam, blockGameParam.SizeMax());
}

void GameScoreManager::Init(const GameParam& gameParam, int sizeMax) {
    // This check comes before any counter is touched, so a throw leaves the earlier state as it
    // was.
    if (!scoreParam) {
        throw std::logic_error("GameScoreManager: no score tuning");
    }
    gameScoreNormal.Init(&gameParam, *scoreParam, sizeMax);
    // Dropping the old boss counter first means a later Init in another mode leaves none, and the
    // boss methods then return 0.
    gameScoreBoss.reset();
    if (gameParam.GameMode() == GameParam::EMode::Boss) {
        gameScoreBoss = std::make_unique<GameScoreBoss>();
        gameScoreBoss->Init(&gameParam, *scoreParam, sizeMax);
    }
}

std::int64_t GameScoreManager::CalcNormalScore(const Blocks::BlockList& deleteList, int rensaNum,
                                               int comboNum, bool isFever,
                                               IGameScoreRecord* gameRecord,
                                               const ScoreCallback& callback) {
    // Without a TapImpact block in the list nothing is calculated, added or recorded, and the
    // callback does not run.
    if (!deleteList.SearchTestFlag(Blocks::EFlags::TapImpact)) {
        return 0;
    }
    const std::int64_t score =
        gameScoreNormal.CalcScoreNormal(deleteList, rensaNum, comboNum, isFever, gameRecord);
    AddNormalScore(deleteList, score, isFever, true, callback);
    return score;
}

void GameScoreManager::AddNormalScore(const Blocks::BlockList& deleteList, std::int64_t score,
                                      bool isFever, bool dispGetSize,
                                      const ScoreCallback& callback) {
    // The score is added before the callback, so a listener that reads the total sees it updated.
    // The callback receives the full score in fever too, whatever the counter does with it.
    gameScoreNormal.AddScore(score, isFever);
    if (callback) {
        callback(deleteList, score, dispGetSize);
    }
}

std::int64_t GameScoreManager::CalcBossScore(const Blocks::BlockList& deleteList,
                                             const BossCallback& callback) {
    return gameScoreBoss ? gameScoreBoss->CalcScoreBoss(deleteList, callback) : 0;
}

std::int64_t GameScoreManager::CalcBossScore(const Blocks::BlockObject& block,
                                             const BossCallback& callback) {
    return gameScoreBoss ? gameScoreBoss->CalcScoreBoss(block, callback) : 0;
}

std::int32_t GameScoreManager::CalcNeedClearBossSize(std::int64_t value) const {
    return gameScoreBoss ? gameScoreBoss->CalcNeedClearSize(value) : 0;
}

}  // namespace Zavel::Scenes::Game
