/*
 * Turns an ability's value into display text. GetParamUnitString takes unit and value from the
 * record's virtual getters and puts the value into the unit's message; GetDisplaySkillParamText
 * first builds the record from a kind name and JSON through AbilityParamUtility.
 */
#include "Scenes/Game/PropItem/AbilityParamBase.h"

#include <array>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "engine/core/log.h"
#include "engine/text/format_fault.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Game::PropItem {

std::string AbilityParamBase::GetParamUnitString() const {
    const auto unit = static_cast<std::size_t>(GetParamUnit());
    const std::string value = engine::FormatSingle(GetParamUnitValue());
    // The unsigned cast makes a negative unit a huge index, so this one test covers both ends; a
    // unit without a message shows the bare number.
    if (unit >= AbilityParamUnitMessageIds.size()) {
        return value;
    }
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            std::string(AbilityParamUnitMessageIds[unit]));
    // The format is server text: what does not fit is shown as written.
    const std::array<engine::FormatArg, 1> args{value};
    engine::FormattedText formatted = engine::FormatWithFault(format, args);
    if (formatted.fault) {
        engine::Log::Error("ability unit format error: " + *formatted.fault);
    }
    return std::move(formatted.text);
}

std::string AbilityParamBase::GetDisplaySkillParamText(std::string_view skillType,
                                                       std::string_view paramJson) {
    const AbilityType type = AbilityParamUtility::ParseAbilityType(skillType);
    // The temporary record lives until the end of this expression, and the text is returned by
    // value, so nothing dangles.
    return AbilityParamUtility::ConvertFromAbilityParam(type, paramJson)->GetParamUnitString();
}

}  // namespace Zavel::Scenes::Game::PropItem
