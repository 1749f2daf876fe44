#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "Common/Json/Field.h"
#include "Scenes/Game/PropItem/AbilityParamBase.h"
#include "Scenes/Game/PropItem/AbilityType.h"

namespace Zavel::Scenes::Game::PropItem {

// A JSON key as a template argument.
template <std::size_t N>
struct AbilityKey {
    constexpr AbilityKey(const char (&key)[N]) { std::copy_n(key, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
    constexpr bool Empty() const { return N == 1; }
    char text[N]{};
};

// How the stored value is shown: as it stands, or per mille shown as percent with one decimal.
enum class AbilityScale { Whole, PerMille };

// The record of one ability kind: the value the kind shows and sums under `Key`, and for the
// kinds that have one, a second value under `ExtraKey` read before it (a force flag, a size
// limit). Each kind is its own type, so that a record is found by its class.
template <AbilityType Kind, class T, AbilityParamUnit Unit, AbilityKey Key,
          AbilityScale Scale = AbilityScale::Whole, AbilityKey ExtraKey = "">
class AbilityParam final : public AbilityParamBase {
public:
    T Value() const { return value; }
    // The second value; 0 for a kind without one.
    std::int32_t Extra() const { return extra; }
    AbilityParamUnit GetParamUnit() const override { return Unit; }
    float GetParamUnitValue() const override {
        const float shown = static_cast<float>(value);
        return Scale == AbilityScale::PerMille ? shown * 0.1f : shown;
    }

    template <class Self = AbilityParam>
    static constexpr auto Fields() {
        constexpr auto valueField = Zavel::Common::Json::Field(Key.View(), &Self::value);
        if constexpr (ExtraKey.Empty()) {
            return std::tuple{valueField};
        } else {
            return std::tuple{Zavel::Common::Json::Field(ExtraKey.View(), &Self::extra),
                              valueField};
        }
    }

private:
    T value{};
    std::int32_t extra = 0;
};

// Seconds added to every fever.
using AbilityParamFeverTimeBonus =
    AbilityParam<AbilityType::FeverTimeBonus, float, AbilityParamUnit::Second, "feverTimeBonus">;
// Shown on the prop only.
using AbilityParamUsePointBonus =
    AbilityParam<AbilityType::UsePointBonus, std::int32_t, AbilityParamUnit::None, "usePointBonus">;
// Seconds added to the play at its start.
using AbilityParamStartTimeBonus =
    AbilityParam<AbilityType::StartTimeBonus, float, AbilityParamUnit::Second, "startTimeBonus">;
// Percent the main character's gauge starts at.
using AbilityParamStartCharaSkillGaugeBonus =
    AbilityParam<AbilityType::StartCharaSkillGaugeBonus, std::int32_t, AbilityParamUnit::Percent,
                 "startCharaSkillGaugeBonus">;
// Percent every scene card's gauge starts at.
using AbilityParamStartSceneSkillGaugeBonus =
    AbilityParam<AbilityType::StartSceneSkillGaugeBonus, std::int32_t, AbilityParamUnit::Percent,
                 "startSceneSkillGaugeBonus">;
// Percent of the first fever threshold the gauge starts at.
using AbilityParamStartFeverGaugeBonus =
    AbilityParam<AbilityType::StartFeverGaugeBonus, std::int32_t, AbilityParamUnit::Percent,
                 "startFeverGaugeBonus">;
// Combos counted at the start.
using AbilityParamStartComboNumBonus = AbilityParam<AbilityType::StartComboNumBonus, std::int32_t,
                                                    AbilityParamUnit::None, "startComboNumBonus">;
// Blocks added to the main character's; the extra value, when not zero, forces the last bonus.
using AbilityParamForceLastBonus =
    AbilityParam<AbilityType::ForceLastBonus, std::int32_t, AbilityParamUnit::Number,
                 "lastBonusBlockNum", AbilityScale::Whole, "forceLastBonus">;
// Sizes spread over the first fill.
using AbilityParamFirstReplenishAllSizeBonus =
    AbilityParam<AbilityType::FirstReplenishAllSizeBonus, std::int32_t, AbilityParamUnit::Size,
                 "bonusSize">;
// Size added to one character's first-fill blocks.
using AbilityParamFirstReplenishCharaSizeBonus =
    AbilityParam<AbilityType::FirstReplenishCharaSizeBonus, std::int32_t, AbilityParamUnit::Size,
                 "bonusSize">;
// Per mille on every block score.
using AbilityParamBlockScoreBonus =
    AbilityParam<AbilityType::BlockScoreBonus, std::int32_t, AbilityParamUnit::Percent,
                 "blockScoreBonus", AbilityScale::PerMille>;
// Per mille added to every combo rate.
using AbilityParamComboScoreBonus =
    AbilityParam<AbilityType::ComboScoreBonus, std::int32_t, AbilityParamUnit::Percent,
                 "comboScoreBonus", AbilityScale::PerMille>;
// Per mille on block scores during fever.
using AbilityParamFeverBlockScoreBonus =
    AbilityParam<AbilityType::FeverBlockScoreBonus, std::int32_t, AbilityParamUnit::Percent,
                 "feverBlockScoreBonus", AbilityScale::PerMille>;
// Percent more skill gauge from exploding blocks.
using AbilityParamSkillGaugeBonusOnExplosion =
    AbilityParam<AbilityType::SkillGaugeBonusOnExplosion, std::int32_t, AbilityParamUnit::Percent,
                 "skillGaugeBonusOnExplosion">;
// Percent more fever points from lists with an exploding block.
using AbilityParamFeverGaugeBonusOnExplosion =
    AbilityParam<AbilityType::FeverGaugeBonusOnExplosion, std::int32_t, AbilityParamUnit::Percent,
                 "feverGaugeBonusOnExplosion">;
// Per mille on exploding blocks of at least the extra value's size.
using AbilityParamBlockScoreBonusOnUpperExpSize =
    AbilityParam<AbilityType::BlockScoreBonusOnUpperExpSize, std::int32_t,
                 AbilityParamUnit::Percent, "blockScoreBonus", AbilityScale::PerMille,
                 "upperExplosionSize">;
// Per mille on exploding blocks of at most the extra value's size.
using AbilityParamBlockScoreBonusOnUnderExpSize =
    AbilityParam<AbilityType::BlockScoreBonusOnUnderExpSize, std::int32_t,
                 AbilityParamUnit::Percent, "blockScoreBonus", AbilityScale::PerMille,
                 "underExplosionSize">;

}  // namespace Zavel::Scenes::Game::PropItem
