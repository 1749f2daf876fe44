#pragma once

#include <cstdint>

#include "tools/localserver/json_fields.h"

namespace localserver {

// What the props of a start answer (`propSkillSet1` to `propSkillSet3`, each skill of them)
// change of the most its play can do, as the play counts them. A skill whose parameters the
// play cannot read changes nothing there either.
struct PropPlayTerms {
    // The combos added at the start: `startComboNumBonus` summed, none when not above 0.
    std::int64_t startCombo = 0;
    // The seconds added to the play's time: `startTimeBonus` summed and rounded up, none when
    // not above 0.
    std::int64_t startSeconds = 0;
    // In thousandths, the most the props raise a block's score: the block-score bonuses
    // (`BlockScoreBonus`, `FeverBlockScoreBonus` and those by explosion size, each entry above
    // 0) on top of 1000, times the combo-score bonuses on top of 1000. The combo bonus adds
    // to the combo rate, which is at its highest at least 1000.
    std::int64_t scoreRate = 1000;
};
PropPlayTerms PropPlayTermsOf(const Json::JsonObject& startAnswer);

}  // namespace localserver
