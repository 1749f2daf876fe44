/*
 * Fills the rule changes of a timed skill in one of two forms, one that replaces refill characters
 * and one that sets the main character's refill rate. Both reset the whole struct first, so
 * nothing from an earlier skill survives in the fields a form does not write.
 */
#include "Scenes/Game/Skill/SkillActiveInfo.h"

#include <cmath>
#include <numbers>

namespace Zavel::Scenes::Game::Skill {

void SkillActiveInfo::SetJustBlockCount(GameSortingOrder blockOrder, GameSortingOrder cutinOrder,
                                        std::vector<int> replaced, float gaugeUpRate,
                                        std::set<int> noGaugeUp,
                                        std::map<int, std::int64_t> replaceScore, int maxReplenish,
                                        std::optional<SkillParamBase::ArrayInt> bonusSize) {
    SetDefault();
    isSkillActive = true;
    blockBaseSortingOrder = blockOrder;
    skillCutinRootSortingOrder = cutinOrder;
    skillGaugeUpRate = gaugeUpRate;
    noSkillGaugeUpCharaIndexSet = std::move(noGaugeUp);
    replaceScoreCharaIndexMap = std::move(replaceScore);
    maxRepenishNum = maxReplenish;
    activeSkillReplenishBonusSize = std::move(bonusSize);
    const std::size_t n = replaced.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With 4 characters the step is a quarter turn: index 0 lands at (0, 1), 1 at (-1, 0), 2
        // at (0, -1) and 3 at (1, 0). An empty list never enters the loop, so n is not a zero
        // divisor.
        const double theta =
            2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        replaceReplenishBasePosMap[replaced[i]] = {static_cast<float>(-std::sin(theta)),
                                                   static_cast<float>(std::cos(theta)), 0.0f};
    }
    // Moved last, because the loop above still reads the list.
    replacedReplenishCharaIndexArray = std::move(replaced);
}

void SkillActiveInfo::SetReplenish(GameSortingOrder blockOrder, GameSortingOrder cutinOrder,
                                   int mainCharaRate, int maxReplenish, bool explosionStop,
                                   std::optional<SkillParamBase::ArrayInt> bonusSize) {
    SetDefault();
    isSkillActive = true;
    blockBaseSortingOrder = blockOrder;
    skillCutinRootSortingOrder = cutinOrder;
    mainCharaReplenishRate = mainCharaRate;
    maxRepenishNum = maxReplenish;
    isSkillExplosionStop = explosionStop;
    activeSkillReplenishBonusSize = std::move(bonusSize);
}

}  // namespace Zavel::Scenes::Game::Skill
