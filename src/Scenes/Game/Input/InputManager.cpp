#include "Scenes/Game/Input/InputManager.h"

#include "Scenes/Game/Input/InputTouch.h"

namespace Zavel::Scenes::Game::Input {

// A copy tracks its own fingers from its creation on.
InputManager::InputManager(const InputManager& other) : engine::Component(other) {}

void InputManager::OnCreate() {
    m_InputInstance = std::make_unique<InputTouch>();
    m_InputInstance->Init();
}

}  // namespace Zavel::Scenes::Game::Input
