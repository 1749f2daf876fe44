/*
 * Builds the abilities of a play for tests, converting each JSON record by its kind and storing it
 * at the index of its pair. The result is shared and const, so callers can read it but not change
 * it.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"

namespace Zavel::Scenes::Game::TestAbilities {

// A play's abilities from (kind, JSON) pairs, in order.
inline std::shared_ptr<const PropItem::GameAbilityParams> Of(
    const std::vector<std::pair<PropItem::AbilityType, const char*>>& abilities) {
    auto params = std::make_shared<PropItem::GameAbilityParams>();
    // Init sets the number of entries, so it comes before the first SetAbility.
    params->Init(static_cast<int>(abilities.size()));
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        params->SetAbility(static_cast<int>(i), abilities[i].first,
                           PropItem::AbilityParamUtility::ConvertFromAbilityParam(
                               abilities[i].first, abilities[i].second));
    }
    return params;
}

}  // namespace Zavel::Scenes::Game::TestAbilities
