/*
 * Adds up the prop abilities in force, one getter per bonus. Each getter names a kind and the
 * accessor of its record class, and sum walks gameParams for entries matching both. Nothing is
 * cached, so a getter reflects the list as it is at the call, and without a matching entry it
 * returns 0.
 */
#include "Scenes/Game/PropItem/GameAbilityParams.h"

#include <type_traits>

#include "Scenes/Game/PropItem/AbilityParams.h"

namespace Zavel::Scenes::Game::PropItem {

// T and V are deduced from the accessor, so the kind passed beside it must be the one T was
// declared with; otherwise no entry matches and the sum is 0.
template <class T, class V>
V GameAbilityParams::sum(AbilityType abilityType, V (T::*value)() const) const {
    // Integer sums wrap as the server's 32-bit arithmetic does instead of overflowing.
    using Acc = std::conditional_t<std::is_integral_v<V>, std::uint32_t, V>;
    // For example, 2147483647 plus 1 is 2147483648 here and returns as -2147483648. Negative
    // values still add up properly: -5 and 10 give 5.
    Acc total{};
    for (const GameAbilityParam& entry : gameParams) {
        // Kind and record are stored separately, so both are tested. A default entry says
        // FeverTimeBonus but holds no record; the cast then gives null and the entry is skipped.
        const T* param = entry.GetAbilityType() == abilityType ? entry.GetParam<T>() : nullptr;
        if (param) {
            total += static_cast<Acc>((param->*value)());
        }
    }
    return static_cast<V>(total);
}

float GameAbilityParams::GetFeverTimeBonus() const {
    return sum(AbilityType::FeverTimeBonus, &AbilityParamFeverTimeBonus::Value);
}
std::int32_t GameAbilityParams::GetUsePointBonus() const {
    return sum(AbilityType::UsePointBonus, &AbilityParamUsePointBonus::Value);
}
float GameAbilityParams::GetStartTimeBonus() const {
    return sum(AbilityType::StartTimeBonus, &AbilityParamStartTimeBonus::Value);
}
std::int32_t GameAbilityParams::GetStartCharaSkillGaugeBonus() const {
    return sum(AbilityType::StartCharaSkillGaugeBonus,
               &AbilityParamStartCharaSkillGaugeBonus::Value);
}
std::int32_t GameAbilityParams::GetStartSceneSkillGaugeBonus() const {
    return sum(AbilityType::StartSceneSkillGaugeBonus,
               &AbilityParamStartSceneSkillGaugeBonus::Value);
}
std::int32_t GameAbilityParams::GetStartFeverGaugeBonus() const {
    return sum(AbilityType::StartFeverGaugeBonus, &AbilityParamStartFeverGaugeBonus::Value);
}
std::int32_t GameAbilityParams::GetStartComboNumBonus() const {
    return sum(AbilityType::StartComboNumBonus, &AbilityParamStartComboNumBonus::Value);
}
// Sums the flags, so two entries with 1 give 2; test the result against zero, not against 1.
std::int32_t GameAbilityParams::GetForceLastBonus() const {
    return sum(AbilityType::ForceLastBonus, &AbilityParamForceLastBonus::Extra);
}
std::int32_t GameAbilityParams::GetLastBonusBlockNum() const {
    return sum(AbilityType::ForceLastBonus, &AbilityParamForceLastBonus::Value);
}
// The sum stays per mille, unlike the shown percent: entries of 50 and 25 give 75, while their
// props show 5 and 2.5.
std::int32_t GameAbilityParams::GetBlockScoreBonus() const {
    return sum(AbilityType::BlockScoreBonus, &AbilityParamBlockScoreBonus::Value);
}
std::int32_t GameAbilityParams::GetComboScoreBonus() const {
    return sum(AbilityType::ComboScoreBonus, &AbilityParamComboScoreBonus::Value);
}
// Fever entries are a kind of their own and are not part of GetBlockScoreBonus.
std::int32_t GameAbilityParams::GetFeverBlockScoreBonus() const {
    return sum(AbilityType::FeverBlockScoreBonus, &AbilityParamFeverBlockScoreBonus::Value);
}
std::int32_t GameAbilityParams::GetSkillGaugeBonusOnExplosion() const {
    return sum(AbilityType::SkillGaugeBonusOnExplosion,
               &AbilityParamSkillGaugeBonusOnExplosion::Value);
}
// Whole percent, not per mille: an entry of 20 means 20 percent.
std::int32_t GameAbilityParams::GetFeverGaugeBonusOnExplosion() const {
    return sum(AbilityType::FeverGaugeBonusOnExplosion,
               &AbilityParamFeverGaugeBonusOnExplosion::Value);
}

}  // namespace Zavel::Scenes::Game::PropItem
