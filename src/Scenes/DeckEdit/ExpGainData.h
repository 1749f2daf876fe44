/*
 * Keeps its own copies of two gauge states, so a preview can be compared with its starting point.
 */
#pragma once

#include <cstdint>

#include "Scenes/DeckEdit/ExpGaugeData.h"

namespace Zavel::Scenes::DeckEdit {

// A gauge before and after a gain, and the experience the gain really takes.
class ExpGainData {
public:
    explicit ExpGainData(const ExpGaugeData& current)
        : StartExpGaugeData(current.Clone()), ResultExpGaugeData(current.Clone()), GainExp(0) {}
    // The gain comes from the two totals, not from what was offered: from 100 to 150 it is 50,
    // even if the items were worth 80.
    ExpGainData(const ExpGaugeData& start, const ExpGaugeData& result)
        : StartExpGaugeData(start.Clone()),
          ResultExpGaugeData(result.Clone()),
          GainExp(result.Exp - start.Exp) {}

    bool IsNotExpChanged() const { return StartExpGaugeData.Exp == ResultExpGaugeData.Exp; }
    bool IsNotLevelChanged() const { return StartExpGaugeData.Level == ResultExpGaugeData.Level; }

    ExpGaugeData StartExpGaugeData;
    ExpGaugeData ResultExpGaugeData;
    std::int64_t GainExp;
};

}  // namespace Zavel::Scenes::DeckEdit
