#pragma once

#include <string>
#include <string_view>

#include "Scenes/Game/PropItem/AbilityParamUnit.h"

namespace Zavel::Scenes::Game::PropItem {

// The parameters of one prop ability, read from the start answer's JSON.
class AbilityParamBase {
public:
    virtual ~AbilityParamBase() = default;
    virtual AbilityParamUnit GetParamUnit() const = 0;
    virtual float GetParamUnitValue() const = 0;

    // The shown value in its unit's message text.
    std::string GetParamUnitString() const;
    // The display text of a prop skill given by its kind name and JSON; throws
    // AbilityParamError for a kind or a text that cannot be read.
    static std::string GetDisplaySkillParamText(std::string_view skillType,
                                                std::string_view paramJson);
};

}  // namespace Zavel::Scenes::Game::PropItem
