/*
 * Keeps a score with an upper cap and works out the ability bonus for a block. Init must run
 * first, because it creates the rule that Rule and Param read, and it calls the subclass's
 * InitParam last, when the rule and bonuses are ready. AddScore goes through SetScore and its cap,
 * while the inline Score setter stores a value as given.
 */
#include "Scenes/Game/GameScoreBase.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/PropItem/AbilityParams.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

void GameScoreBase::Init(const GameParam* gameParam, const GameScoreParam& scoreParam,
                         int sizeMax) {
    score.Value(0);
    rule.emplace(scoreParam, sizeMax);
    abilityBlockScoreBonus.reset();
    abilityFeverBlockScoreBonus.reset();
    // Clearing both lists keeps a repeated Init from stacking the previous play's bonuses.
    upperScoreBonusOnExplosionSize.clear();
    underScoreBonusOnExplosionSize.clear();
    if (gameParam) {
        const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
        // With play parameters but no abilities the bonuses hold 0 and are not left unset, so
        // GetAbilityBonus still goes through the rule.
        abilityBlockScoreBonus.emplace(abilities ? abilities->GetBlockScoreBonus() : 0);
        abilityFeverBlockScoreBonus.emplace(abilities ? abilities->GetFeverBlockScoreBonus() : 0);
        if (abilities) {
            for (const PropItem::GameAbilityParam& entry : abilities->GameParams()) {
                using namespace PropItem;
                if (const auto* upper =
                        entry.GetParam<AbilityParamBlockScoreBonusOnUpperExpSize>()) {
                    upperScoreBonusOnExplosionSize.emplace_back(upper->Extra(), upper->Value());
                } else if (const auto* under =
                               entry.GetParam<AbilityParamBlockScoreBonusOnUnderExpSize>()) {
                    underScoreBonusOnExplosionSize.emplace_back(under->Extra(), under->Value());
                }
            }
        }
    }
    InitParam(gameParam);
}

void GameScoreBase::AddScore(std::int64_t value, bool isFever) {
    if (!isFever) {
        SetScore(WrapMath::Add64(Score(), value));
    }
}

void GameScoreBase::SetScore(std::int64_t value) {
    score.Value(std::min(value, Param().scoreMax));
}

std::int32_t GameScoreBase::GetAbilityBonus(const Blocks::BlockObject* block, bool isFever) const {
    // An unset bonus means there were no play parameters, and the result is a fixed 1000.
    if (!abilityBlockScoreBonus) {
        return 1000;
    }
    std::int32_t bonus = abilityBlockScoreBonus->Value();
    if (isFever) {
        // The fever bonus adds to the ordinary one: 100 and 50 give 150 during fever.
        bonus = WrapMath::Add32(bonus, abilityFeverBlockScoreBonus->Value());
    }
    const bool isExplosion = block && block->IsExplosion();
    return GameScoreRule::CalcAbilityBonus(
        static_cast<std::int32_t>(bonus), isExplosion, block ? block->Size() : 0,
        upperScoreBonusOnExplosionSize, underScoreBonusOnExplosionSize);
}

}  // namespace Zavel::Scenes::Game
