/*
 * Turns the kind name and JSON text of a prop ability into a typed record. ParseAbilityType gives
 * the kind, ConvertFromAbilityParam picks the record class for it, and read parses the JSON into
 * that class. An unknown name, a JSON error, an empty result or a kind without a class ends in
 * AbilityParamError.
 */
#include "Scenes/Game/PropItem/AbilityParamUtility.h"

#include <charconv>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Scenes/Game/PropItem/AbilityParams.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game::PropItem {

namespace {

// T must be the record class of the given kind: abilityType serves only the error messages here,
// so a mismatched pair would not be noticed.
template <class T>
std::shared_ptr<const AbilityParamBase> read(AbilityType abilityType, std::string_view json) {
    std::optional<T> param;
    try {
        param = Zavel::Common::Json::JsonConverter::FromJson<T>(json);
    } catch (const Zavel::Common::Json::JsonException& e) {
        throw AbilityParamError(engine::Format("ability param json error. [abilityType:{0}] {1}",
                                               static_cast<int>(abilityType),
                                               std::string(e.what())));
    }
    // Parsing can end without an exception and still give no record, so this case needs its own
    // error before the dereference below.
    if (!param) {
        throw AbilityParamError(engine::Format("ability param is null. [abilityType:{0}]",
                                               static_cast<int>(abilityType)));
    }
    // The object keeps its concrete class behind the base pointer, which lets
    // GameAbilityParam::GetParam find it again by dynamic_cast.
    return std::make_shared<const T>(std::move(*param));
}

}  // namespace

AbilityType AbilityParamUtility::ParseAbilityType(std::string_view name) {
    // Names are tried first; only a text that matches none is read as a number.
    if (const auto type = Zavel::Common::Json::EnumFromName<AbilityType>(name)) {
        return *type;
    }
    std::int32_t value = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, value);
    // The whole text must be a number that fits 32 bits. "15" gives BlockScoreBonusOnUpperExpSize,
    // while "15x" stops before the end and an overflowing number sets ec, so both fall through to
    // the throw.
    if (!name.empty() && ec == std::errc{} && ptr == end) {
        // No range check: "99" becomes a kind without a name and fails later, in
        // ConvertFromAbilityParam.
        return static_cast<AbilityType>(value);
    }
    throw AbilityParamError("unknown ability type name. [" + std::string(name) + "]");
}

std::shared_ptr<const AbilityParamBase> AbilityParamUtility::ConvertFromAbilityParam(
    AbilityType abilityType, std::string_view abilityParamJson) {
    using T = AbilityType;
    // Each case must pair a kind with its own alias from AbilityParams.h. For BlockScoreBonus,
    // {"blockScoreBonus": 50} gives a record whose Value is 50 and whose shown value is 5, as it
    // is stored per mille.
    switch (abilityType) {
        case T::FeverTimeBonus:
            return read<AbilityParamFeverTimeBonus>(abilityType, abilityParamJson);
        case T::UsePointBonus:
            return read<AbilityParamUsePointBonus>(abilityType, abilityParamJson);
        case T::StartTimeBonus:
            return read<AbilityParamStartTimeBonus>(abilityType, abilityParamJson);
        case T::StartCharaSkillGaugeBonus:
            return read<AbilityParamStartCharaSkillGaugeBonus>(abilityType, abilityParamJson);
        case T::StartSceneSkillGaugeBonus:
            return read<AbilityParamStartSceneSkillGaugeBonus>(abilityType, abilityParamJson);
        case T::StartFeverGaugeBonus:
            return read<AbilityParamStartFeverGaugeBonus>(abilityType, abilityParamJson);
        case T::StartComboNumBonus:
            return read<AbilityParamStartComboNumBonus>(abilityType, abilityParamJson);
        case T::ForceLastBonus:
            return read<AbilityParamForceLastBonus>(abilityType, abilityParamJson);
        case T::FirstReplenishAllSizeBonus:
            return read<AbilityParamFirstReplenishAllSizeBonus>(abilityType, abilityParamJson);
        case T::FirstReplenishCharaSizeBonus:
            return read<AbilityParamFirstReplenishCharaSizeBonus>(abilityType, abilityParamJson);
        case T::BlockScoreBonus:
            return read<AbilityParamBlockScoreBonus>(abilityType, abilityParamJson);
        case T::ComboScoreBonus:
            return read<AbilityParamComboScoreBonus>(abilityType, abilityParamJson);
        case T::FeverBlockScoreBonus:
            return read<AbilityParamFeverBlockScoreBonus>(abilityType, abilityParamJson);
        case T::SkillGaugeBonusOnExplosion:
            return read<AbilityParamSkillGaugeBonusOnExplosion>(abilityType, abilityParamJson);
        case T::FeverGaugeBonusOnExplosion:
            return read<AbilityParamFeverGaugeBonusOnExplosion>(abilityType, abilityParamJson);
        case T::BlockScoreBonusOnUpperExpSize:
            return read<AbilityParamBlockScoreBonusOnUpperExpSize>(abilityType, abilityParamJson);
        case T::BlockScoreBonusOnUnderExpSize:
            return read<AbilityParamBlockScoreBonusOnUnderExpSize>(abilityType, abilityParamJson);
    }
    // Reached for a value outside the cases, such as 99 or -1 from a numeric name. With no default
    // label in the switch, compilers can warn about a new kind that lacks a case.
    throw AbilityParamError(engine::Format("no program convert ability param. [abilityType:{0}]",
                                           static_cast<int>(abilityType)));
}

}  // namespace Zavel::Scenes::Game::PropItem
