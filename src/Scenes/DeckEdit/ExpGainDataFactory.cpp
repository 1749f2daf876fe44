/*
 * Works out where an experience gain would leave a level and its gauge. CreateExpGainData finds
 * the row holding the current total, then the row holding the new one, and walks between them
 * without passing the level limit. Both ends become gauge states through the same percentage
 * calculation. The rows have to be in ascending order, since the walk stops at the first one that
 * is too high.
 */
#include "Scenes/DeckEdit/ExpGainDataFactory.h"

namespace Zavel::Scenes::DeckEdit {

bool ExpGainDataFactory::isMaxLevel(const GrowthDefineData& row) {
    return row.needExpToNext == GrowthDefineData::maxLevelExpToNext;
}

// The range excludes its end: a row starting at 100 and needing 50 holds 100 to 149, and 150
// belongs to the next. The highest level has no end.
bool ExpGainDataFactory::isInRange(const GrowthDefineData& row, std::int64_t exp) {
    if (isMaxLevel(row)) {
        return exp >= row.startExp;
    }
    return row.startExp <= exp && exp < row.startExp + row.needExpToNext;
}

const ExpGainDataFactory::GrowthDefineData& ExpGainDataFactory::findGrowtMastByExp(
    std::int64_t exp, const std::vector<GrowthDefineData>& rows) {
    for (const GrowthDefineData& row : rows) {
        if (isInRange(row, exp)) {
            return row;
        }
    }
    // A total below the first row also lands here; its percentage is then 0, as it is outside the
    // row's range.
    return rows.back();
}

int ExpGainDataFactory::calcExpProgressPercentage(const GrowthDefineData& row, std::int64_t exp) {
    if (!isInRange(row, exp)) {
        return 0;
    }
    if (isMaxLevel(row)) {
        return 100;
    }
    // Multiplied before dividing, as whole numbers would otherwise drop to 0. With a start of 100
    // and a need of 50, 130 gives 60; the division rounds down, so 149 gives 98.
    return static_cast<int>((exp - row.startExp) * 100 / row.needExpToNext);
}

ExpGaugeData ExpGainDataFactory::createExpGaugeData(std::int64_t exp,
                                                    const LevelDataState& levelState,
                                                    const std::vector<GrowthDefineData>& rows) {
    return ExpGaugeData(exp, calcExpProgressPercentage(findGrowtMastByExp(exp, rows), exp),
                        levelState);
}

ExpGainData ExpGainDataFactory::CreateExpGainData(
    const LevelDataState& currentLevelState, std::int64_t currentExp, std::int64_t gainExp,
    const std::vector<GrowthDefineData>& growthMasts) {
    const ExpGaugeData start = createExpGaugeData(currentExp, currentLevelState, growthMasts);
    const GrowthDefineData& startRow = findGrowtMastByExp(currentExp, growthMasts);
    // A locked or finished value takes nothing, so both ends are the same and the gain is 0.
    if (currentLevelState.IsLocked() || currentLevelState.IsMax()) {
        return ExpGainData(start, start);
    }
    // A copy, so that the preview leaves the caller's level state untouched.
    LevelDataState state = currentLevelState.Clone();
    std::int64_t newExp = currentExp + gainExp;
    if (isInRange(startRow, newExp)) {
        return ExpGainData(start, createExpGaugeData(newExp, state, growthMasts));
    }
    const GrowthDefineData& newRow = findGrowtMastByExp(newExp, growthMasts);
    const int limit = currentLevelState.Data.limit;
    const GrowthDefineData* reached = &startRow;
    for (const GrowthDefineData& row : growthMasts) {
        if (row.level < startRow.level) {
            continue;
        }
        if (row.level > limit || row.level > newRow.level) {
            break;
        }
        reached = &row;
    }
    // At the limit the value stops at its limit level's start; the rest is not taken.
    if (reached->level == limit) {
        newExp = reached->startExp;
    }
    state.Data.current = reached->level;
    return ExpGainData(start, createExpGaugeData(newExp, state, growthMasts));
}

}  // namespace Zavel::Scenes::DeckEdit
