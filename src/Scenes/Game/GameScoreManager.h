#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Scenes/Game/GameScoreBoss.h"
#include "Scenes/Game/GameScoreNormal.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockGameParam;
}

// The score of one play: the normal counter in every mode and, in a boss play, the boss points.
class GameScoreManager : public engine::Component {
public:
    using ScoreCallback = std::function<void(const Blocks::BlockList& deleteList,
                                             std::int64_t score, bool dispGetSize)>;
    using BossCallback = GameScoreBoss::Callback;

    // Scene data: the tuning, before Init.
    void SetScoreParam(const GameScoreParam& param) { scoreParam = &param; }
    void Init(const GameParam& gameParam, const Blocks::BlockGameParam& blockGameParam);
    // The same with the board's largest block size given directly.
    void Init(const GameParam& gameParam, int sizeMax);

    // Only lists a tap or a skill deleted score; a chain merging into its last block does not.
    std::int64_t CalcNormalScore(const Blocks::BlockList& deleteList, int rensaNum, int comboNum,
                                 bool isFever, IGameScoreRecord* gameRecord,
                                 const ScoreCallback& callback);
    void AddNormalScore(const Blocks::BlockList& deleteList, std::int64_t score, bool isFever,
                        bool dispGetSize, const ScoreCallback& callback);
    // 0 outside boss plays.
    std::int64_t CalcBossScore(const Blocks::BlockList& deleteList, const BossCallback& callback);
    std::int64_t CalcBossScore(const Blocks::BlockObject& block, const BossCallback& callback);
    std::int32_t CalcNeedClearBossSize(std::int64_t value) const;
    void EndFever() { gameScoreNormal.EndFever(); }
    // The replacement base scores of a running skill, by character index.
    void SkillActiveInfoChanged(const std::map<int, std::int64_t>& replaceScoreCharaIndexMap) {
        gameScoreNormal.SetReplaceScores(replaceScoreCharaIndexMap);
    }

    std::int64_t NormalScore() const { return gameScoreNormal.Score(); }
    std::int64_t FeverNormalScore() const { return gameScoreNormal.FeverScore(); }
    std::int64_t RealNormalScore() const { return gameScoreNormal.RealScore(); }
    const GameScoreNormal& Normal() const { return gameScoreNormal; }
    const GameScoreBoss* Boss() const { return gameScoreBoss.get(); }

    static std::int64_t CalcScoreBonus(std::int64_t scoreBase, std::int32_t scoreBonusRate) {
        return GameScoreRule::CalcScoreBonus(scoreBase, scoreBonusRate);
    }
    static std::int64_t CalcAllScoreBonusScore(std::int64_t score,
                                               std::int32_t scoreBonusRatePlayerLevel,
                                               std::int32_t scoreBonusRateItem,
                                               std::int32_t scoreBonusRateStagemap,
                                               std::int32_t challengeBonusRate) {
        return GameScoreRule::CalcAllScoreBonusScore(score, scoreBonusRatePlayerLevel,
                                                     scoreBonusRateItem, scoreBonusRateStagemap,
                                                     challengeBonusRate);
    }

private:
    const GameScoreParam* scoreParam = nullptr;
    GameScoreNormal gameScoreNormal;
    std::unique_ptr<GameScoreBoss> gameScoreBoss;
};

}  // namespace Zavel::Scenes::Game
