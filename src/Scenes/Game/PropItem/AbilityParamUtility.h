#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "Scenes/Game/PropItem/AbilityParamBase.h"
#include "Scenes/Game/PropItem/AbilityType.h"

namespace Zavel::Scenes::Game::PropItem {

// Start data whose ability the play cannot read; the scene's loading stops with it.
class AbilityParamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AbilityParamUtility {
    // A kind by its name; a decimal number is taken as the kind's value, whether or not it is
    // one, so that the conversion reports it.
    static AbilityType ParseAbilityType(std::string_view name);
    // The kind's record read from its JSON text.
    static std::shared_ptr<const AbilityParamBase> ConvertFromAbilityParam(
        AbilityType abilityType, std::string_view abilityParamJson);
};

}  // namespace Zavel::Scenes::Game::PropItem
