#include "Scenes/Game/PropItem/GameAbilityParams.h"

#include <type_traits>

#include "Scenes/Game/PropItem/AbilityParams.h"

namespace Zavel::Scenes::Game::PropItem {

template <class T, class V>
V GameAbilityParams::sum(AbilityType abilityType, V (T::*value)() const) const {
    // Integer sums wrap as the server's 32-bit arithmetic does instead of overflowing.
    using Acc = std::conditional_t<std::is_integral_v<V>, std::uint32_t, V>;
    Acc total{};
    for (const GameAbilityParam& entry : gameParams) {
        const T* param = entry.GetAbilityType() == abilityType ? entry.GetParam<T>() : nullptr;
        if (param) {
            total += static_cast<Acc>((param->*value)());
        }
    }
    return static_cast<V>(total);
}

float GameAbilityParams::GetFeverTimeBonus() const {
    return sum(AbilityType::FeverTimeBonus, &AbilityParamFeverTimeBonus::FeverTimeBonus);
}
std::int32_t GameAbilityParams::GetUsePointBonus() const {
    return sum(AbilityType::UsePointBonus, &AbilityParamUsePointBonus::UsePointBonus);
}
float GameAbilityParams::GetStartTimeBonus() const {
    return sum(AbilityType::StartTimeBonus, &AbilityParamStartTimeBonus::StartTimeBonus);
}
std::int32_t GameAbilityParams::GetStartCharaSkillGaugeBonus() const {
    return sum(AbilityType::StartCharaSkillGaugeBonus,
               &AbilityParamStartCharaSkillGaugeBonus::StartCharaSkillGaugeBonus);
}
std::int32_t GameAbilityParams::GetStartSceneSkillGaugeBonus() const {
    return sum(AbilityType::StartSceneSkillGaugeBonus,
               &AbilityParamStartSceneSkillGaugeBonus::StartSceneSkillGaugeBonus);
}
std::int32_t GameAbilityParams::GetStartFeverGaugeBonus() const {
    return sum(AbilityType::StartFeverGaugeBonus,
               &AbilityParamStartFeverGaugeBonus::StartFeverGaugeBonus);
}
std::int32_t GameAbilityParams::GetStartComboNumBonus() const {
    return sum(AbilityType::StartComboNumBonus,
               &AbilityParamStartComboNumBonus::StartComboNumBonus);
}
std::int32_t GameAbilityParams::GetForceLastBonus() const {
    return sum(AbilityType::ForceLastBonus, &AbilityParamForceLastBonus::ForceLastBonus);
}
std::int32_t GameAbilityParams::GetLastBonusBlockNum() const {
    return sum(AbilityType::ForceLastBonus, &AbilityParamForceLastBonus::LastBonusBlockNum);
}
std::int32_t GameAbilityParams::GetBlockScoreBonus() const {
    return sum(AbilityType::BlockScoreBonus, &AbilityParamBlockScoreBonus::BlockScoreBonus);
}
std::int32_t GameAbilityParams::GetComboScoreBonus() const {
    return sum(AbilityType::ComboScoreBonus, &AbilityParamComboScoreBonus::ComboScoreBonus);
}
std::int32_t GameAbilityParams::GetFeverBlockScoreBonus() const {
    return sum(AbilityType::FeverBlockScoreBonus,
               &AbilityParamFeverBlockScoreBonus::FeverBlockScoreBonus);
}
std::int32_t GameAbilityParams::GetSkillGaugeBonusOnExplosion() const {
    return sum(AbilityType::SkillGaugeBonusOnExplosion,
               &AbilityParamSkillGaugeBonusOnExplosion::SkillGaugeBonusOnExplosion);
}
std::int32_t GameAbilityParams::GetFeverGaugeBonusOnExplosion() const {
    return sum(AbilityType::FeverGaugeBonusOnExplosion,
               &AbilityParamFeverGaugeBonusOnExplosion::FeverGaugeBonusOnExplosion);
}

}  // namespace Zavel::Scenes::Game::PropItem
