/*
 * Holds the rule changes of a timed skill as plain values that other code reads directly. A setter
 * overwrites the whole struct and marks it active, and SetDefault ends that state by putting every
 * field back to its initialiser. Anything stored by hand must therefore be written after the
 * setter, not before it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/Skill/SkillParamBase.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Skill {

// What the one running timed skill changes in the rules of the play; defaults while none runs.
struct SkillActiveInfo {
    // Lies outside the range of a count, so a maximum of 0 can be told from no maximum.
    static constexpr int InvalidRepenishNum = -1;
    static constexpr GameSortingOrder DefaultBlockBaseSortingOrder = GameSortingOrder::InvalidOrder;
    static constexpr GameSortingOrder DefaultSkillCutinRootSortingOrder =
        GameSortingOrder::InvalidOrder;
    static constexpr float DefaultSkillGaugeUpRate = 1.0f;

    bool isSkillActive = false;
    GameSortingOrder blockBaseSortingOrder = DefaultBlockBaseSortingOrder;
    GameSortingOrder skillCutinRootSortingOrder = DefaultSkillCutinRootSortingOrder;
    // Unset means no replacement was given. SetJustBlockCount sets it even for an empty list.
    std::optional<std::vector<int>> replacedReplenishCharaIndexArray;
    float skillGaugeUpRate = DefaultSkillGaugeUpRate;
    std::set<int> noSkillGaugeUpCharaIndexSet;
    // Keyed by the character's text id, not by the index the neighbouring sets use. Both setters
    // leave it empty.
    std::set<std::string> noGameRecordCharaIdSet;
    std::map<int, std::int64_t> replaceScoreCharaIndexMap;
    // Written only by SetReplenish; -1 remains after SetJustBlockCount.
    int mainCharaReplenishRate = -1;
    int maxRepenishNum = InvalidRepenishNum;
    bool isSkillExplosionStop = false;
    std::optional<SkillParamBase::ArrayInt> activeSkillReplenishBonusSize;
    // Character index to a point at distance 1 from the centre, with z at 0.
    std::map<int, engine::Vec3> replaceReplenishBasePosMap;

    // Assigning a fresh struct also resets fields added later, as long as they have an
    // initialiser.
    void SetDefault() { *this = SkillActiveInfo{}; }
    void Init() { SetDefault(); }

    // The replaced characters' refill points sit evenly on a unit circle, the first at the top,
    // turning counter-clockwise; the indexes must be distinct.
    void SetJustBlockCount(GameSortingOrder blockBaseSortingOrder,
                           GameSortingOrder skillCutinRootSortingOrder,
                           std::vector<int> replacedReplenishCharaIndexArray,
                           float skillGaugeUpRate, std::set<int> noSkillGaugeUpCharaIndexSet,
                           std::map<int, std::int64_t> replaceScoreCharaIndexMap,
                           int maxRepenishNum,
                           std::optional<SkillParamBase::ArrayInt> activeSkillReplenishBonusSize);
    // Leaves the replaced characters, the gauge rate and the score map at their defaults.
    void SetReplenish(GameSortingOrder blockBaseSortingOrder,
                      GameSortingOrder skillCutinRootSortingOrder, int mainCharaReplenishRate,
                      int maxRepenishNum, bool isSkillExplosionStop,
                      std::optional<SkillParamBase::ArrayInt> activeSkillReplenishBonusSize);
};

}  // namespace Zavel::Scenes::Game::Skill
