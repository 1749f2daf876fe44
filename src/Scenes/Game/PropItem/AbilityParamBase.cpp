#include "Scenes/Game/PropItem/AbilityParamBase.h"

#include "Common/Master/MasterManager.h"
#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "engine/text/format_error.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Game::PropItem {

std::string AbilityParamBase::GetParamUnitString() const {
    const auto unit = static_cast<std::size_t>(GetParamUnit());
    const std::string value = engine::FormatSingle(GetParamUnitValue());
    if (unit >= AbilityParamUnitMessageIds.size()) {
        return value;
    }
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            std::string(AbilityParamUnitMessageIds[unit]));
    // The format is server text: one with a stray brace is shown as written.
    try {
        return engine::Format(format, value);
    } catch (const engine::FormatError& e) {
        engine::Log::Error("ability unit format error: " + std::string(e.what()));
        return format;
    }
}

std::string AbilityParamBase::GetDisplaySkillParamText(std::string_view skillType,
                                                       std::string_view paramJson) {
    const AbilityType type = AbilityParamUtility::ParseAbilityType(skillType);
    return AbilityParamUtility::ConvertFromAbilityParam(type, paramJson)->GetParamUnitString();
}

}  // namespace Zavel::Scenes::Game::PropItem
