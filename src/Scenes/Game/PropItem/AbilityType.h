/*
 * Defines the prop ability kinds, their fixed numbers and the names they are read by. The kind is
 * the key that ties the rest together: it selects the record class when JSON is converted, is a
 * template argument of that class, and filters the entries when bonuses are summed. A new kind
 * needs a value, a name, a record alias and a conversion case.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Game::PropItem {

// The kinds of prop ability; the start answers name them.
enum class AbilityType : std::int32_t {
    // The numbers are input values too, since ParseAbilityType accepts decimal text: "2" means
    // StartTimeBonus, so renumbering would change what such data selects. This first kind is also
    // what a default GameAbilityParam carries.
    FeverTimeBonus = 0,
    UsePointBonus = 1,
    StartTimeBonus = 2,
    StartCharaSkillGaugeBonus = 3,
    StartSceneSkillGaugeBonus = 4,
    StartFeverGaugeBonus = 5,
    StartComboNumBonus = 6,
    ForceLastBonus = 7,
    FirstReplenishAllSizeBonus = 8,
    // Its record reads the same "bonusSize" key as the kind above, so only the kind tells the two
    // apart.
    FirstReplenishCharaSizeBonus = 9,
    BlockScoreBonus = 10,
    ComboScoreBonus = 11,
    FeverBlockScoreBonus = 12,
    SkillGaugeBonusOnExplosion = 13,
    FeverGaugeBonusOnExplosion = 14,
    BlockScoreBonusOnUpperExpSize = 15,
    BlockScoreBonusOnUnderExpSize = 16,
};
// The values run from 0 to 16 without a gap; this count is kept by hand and must grow with the
// enum.
inline constexpr int AbilityTypeCount = 17;

// The unnamed parameter only selects this overload by type; its value is not used.
constexpr auto EnumNames(AbilityType) {
    using Zavel::Common::Json::EnumName;
    using T = AbilityType;
    return std::array{EnumName{T::FeverTimeBonus, "FeverTimeBonus"},
                      EnumName{T::UsePointBonus, "UsePointBonus"},
                      EnumName{T::StartTimeBonus, "StartTimeBonus"},
                      EnumName{T::StartCharaSkillGaugeBonus, "StartCharaSkillGaugeBonus"},
                      EnumName{T::StartSceneSkillGaugeBonus, "StartSceneSkillGaugeBonus"},
                      EnumName{T::StartFeverGaugeBonus, "StartFeverGaugeBonus"},
                      EnumName{T::StartComboNumBonus, "StartComboNumBonus"},
                      EnumName{T::ForceLastBonus, "ForceLastBonus"},
                      EnumName{T::FirstReplenishAllSizeBonus, "FirstReplenishAllSizeBonus"},
                      EnumName{T::FirstReplenishCharaSizeBonus, "FirstReplenishCharaSizeBonus"},
                      EnumName{T::BlockScoreBonus, "BlockScoreBonus"},
                      EnumName{T::ComboScoreBonus, "ComboScoreBonus"},
                      EnumName{T::FeverBlockScoreBonus, "FeverBlockScoreBonus"},
                      EnumName{T::SkillGaugeBonusOnExplosion, "SkillGaugeBonusOnExplosion"},
                      EnumName{T::FeverGaugeBonusOnExplosion, "FeverGaugeBonusOnExplosion"},
                      EnumName{T::BlockScoreBonusOnUpperExpSize, "BlockScoreBonusOnUpperExpSize"},
                      EnumName{T::BlockScoreBonusOnUnderExpSize, "BlockScoreBonusOnUnderExpSize"}};
}

}  // namespace Zavel::Scenes::Game::PropItem
