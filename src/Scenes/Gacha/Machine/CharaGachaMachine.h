/*
 * Adapts the common draw sequence of GachaMachine to chara cards by overriding only its type, its
 * template paths and the setup of its result. The order of loading, fading and switching screens
 * stays in the base class.
 */
#pragma once

#include <string>

#include "Scenes/Gacha/Machine/GachaMachine.h"

namespace Zavel::Scenes::Gacha::Machine {

// Plays the chara-card draws.
class CharaGachaMachine : public GachaMachine {
public:
    GachaType MyGachaType() const override { return GachaType::character; }

protected:
    std::string performanceTemplate() const override;
    std::string resultTemplate() const override;
    bool initializeResult(engine::SceneObject& made, const Response& res,
                          const Data::GachaInfo& gachaInfo,
                          Zavel::Common::Utility::LoadChecker* loadChecker,
                          PlayHandler pressPlayButtonHandler,
                          std::function<void(const std::string&)> leaveFor) override;
};

}  // namespace Zavel::Scenes::Gacha::Machine
