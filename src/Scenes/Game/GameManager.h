#pragma once

#include <memory>

#include "Scenes/Game/GameParam.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

// The component that runs one play. The game scene makes it from its object template, hands it
// the play's parameters and initialises it; its first state is entered once the scene is open.
class GameManager : public engine::Component {
public:
    void SetGameParam(std::shared_ptr<const GameParam> param) { gameParam = std::move(param); }
    const GameParam* GetGameParam() const { return gameParam.get(); }

    virtual void Init() {}
    virtual void SetStartState() {}

protected:
    // The shared generator is seeded as the per-frame updates begin.
    void OnStart() override;

    std::shared_ptr<const GameParam> gameParam;
};

}  // namespace Zavel::Scenes::Game
