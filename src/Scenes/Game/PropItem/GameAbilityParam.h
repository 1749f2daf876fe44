#pragma once

#include <memory>

#include "Scenes/Game/PropItem/AbilityParamBase.h"
#include "Scenes/Game/PropItem/AbilityType.h"

namespace Zavel::Scenes::Game::PropItem {

// One ability in force: its kind and its record.
class GameAbilityParam {
public:
    GameAbilityParam() = default;
    GameAbilityParam(AbilityType type, std::shared_ptr<const AbilityParamBase> abilityParam)
        : abilityType(type), param(std::move(abilityParam)) {}

    AbilityType GetAbilityType() const { return abilityType; }
    const AbilityParamBase* Param() const { return param.get(); }
    // The record as a T; none when it is another kind's, or when the entry is empty.
    template <class T>
    const T* GetParam() const {
        return dynamic_cast<const T*>(param.get());
    }

private:
    AbilityType abilityType = AbilityType::FeverTimeBonus;
    std::shared_ptr<const AbilityParamBase> param;
};

}  // namespace Zavel::Scenes::Game::PropItem
