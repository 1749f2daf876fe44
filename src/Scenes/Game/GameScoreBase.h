#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Common/Utility/CryptoLong.h"
#include "Scenes/Game/GameScoreRule.h"

namespace Zavel::Scenes::Game {

class GameParam;
namespace Blocks {
class BlockObject;
}

// A score counter of a play: its rule, its capped score and the prop abilities on block scores.
// Without play parameters no ability applies.
class GameScoreBase {
public:
    using ScoreBonusOnExplosionSize = GameScoreRule::ScoreBonusOnExplosionSize;

    virtual ~GameScoreBase() = default;
    virtual void Init(const GameParam* gameParam, const GameScoreParam& scoreParam, int sizeMax);
    virtual void InitParam(const GameParam* gameParam) = 0;
    // Fever gains are not the base counter's.
    virtual void AddScore(std::int64_t value, bool isFever);

    std::int64_t Score() const { return score.Value(); }
    void Score(std::int64_t value) { score.Value(value); }
    void SetScore(std::int64_t value);
    std::int32_t GetAbilityBonus(const Blocks::BlockObject* block, bool isFever) const;

protected:
    const GameScoreRule& Rule() const { return *rule; }
    const GameScoreParam& Param() const { return rule->Param(); }

private:
    std::optional<GameScoreRule> rule;
    Zavel::Common::Utility::CryptoLong score{0};
    std::optional<Zavel::Common::Utility::CryptoInt> abilityBlockScoreBonus;
    std::optional<Zavel::Common::Utility::CryptoInt> abilityFeverBlockScoreBonus;
    std::vector<ScoreBonusOnExplosionSize> upperScoreBonusOnExplosionSize;
    std::vector<ScoreBonusOnExplosionSize> underScoreBonusOnExplosionSize;
};

}  // namespace Zavel::Scenes::Game
