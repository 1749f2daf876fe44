#pragma once

#include <memory>

#include "Scenes/Game/Input/InputBase.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game::Input {

// The scene component that owns the play's raw input.
class InputManager : public engine::Component {
public:
    InputManager() = default;
    InputManager(const InputManager& other);

    InputBase& InputInstance() { return *m_InputInstance; }
    void UpdateInput(float dt) { m_InputInstance->UpdateInput(dt); }

protected:
    void OnCreate() override;

private:
    std::unique_ptr<InputBase> m_InputInstance;
};

}  // namespace Zavel::Scenes::Game::Input
