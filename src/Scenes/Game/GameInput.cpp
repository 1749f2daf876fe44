/*
 * Sets up the play's input from two template objects and runs a small state machine that decides
 * what a finger does. Init has to find or add the input manager before it builds the touch state,
 * because that state takes a reference to the manager's input. Callers step the raw input through
 * UpdateInput and the current state through UpdateState, and SetState ends the old state before it
 * starts the new one.
 */
#include "Scenes/Game/GameInput.h"

#include "Scenes/Game/GameInputStateTouch.h"
#include "Scenes/Game/GameInputStateWait.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"

namespace Zavel::Scenes::Game {

namespace {

template <class T>
engine::SceneObject* CopyOrMake(engine::SceneObject* original, const char* name,
                                engine::SceneObject* parent) {
    if (original) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(*original, parent);
        copy->SetActive(true);
        return copy;
    }
    engine::SceneObject* made = engine::SceneObject::Create(name, parent);
    made->AddComponent<T>();
    return made;
}

}  // namespace

// Only the templates are copied. The states hold a reference to the GameInput they were built for,
// so a copy starts without any and needs its own Init.
GameInput::GameInput(const GameInput& other)
    : engine::Component(other),
      inputManagerTemplate(other.inputManagerTemplate),
      eventSystemTemplate(other.eventSystemTemplate) {}

GameInput::~GameInput() = default;

void GameInput::SetTemplates(engine::SceneObject* inputManagerTemplate,
                             engine::SceneObject* eventSystemTemplate) {
    this->inputManagerTemplate = inputManagerTemplate;
    this->eventSystemTemplate = eventSystemTemplate;
}

void GameInput::Init(Blocks::BlockManager& blockManager) {
    engine::SceneObject* parent = Owner().Parent();
    CopyOrMake<engine::EventSystem>(eventSystemTemplate.Get(), "EventSystem", parent);
    engine::SceneObject* managerObject =
        CopyOrMake<Input::InputManager>(inputManagerTemplate.Get(), "InputManager", parent);
    inputManager = managerObject->GetComponent<Input::InputManager>();
    // A copied template may lack the component. It is added here because the touch state built
    // below calls Input(), which dereferences this reference.
    if (!inputManager.Get()) {
        inputManager = managerObject->AddComponent<Input::InputManager>();
    }
    stateMachines[static_cast<std::size_t>(EState::Wait)] =
        std::make_unique<GameInputStateWait>(*this);
    stateMachines[static_cast<std::size_t>(EState::Touch)] =
        std::make_unique<GameInputStateTouch>(*this, blockManager);
    // End has no state object, so SetState(End) closes the old state and leaves UpdateState with
    // nothing to run.
    stateMachines[static_cast<std::size_t>(EState::End)] = nullptr;
    // On a repeated Init the assignments above have destroyed the old states, so the pointer is
    // dropped before SetState could call EndState through it.
    stateMachine = nullptr;
    SetState(EState::Wait);
}

void GameInput::SetState(EState newState) {
    if (stateMachine) {
        stateMachine->EndState();
    }
    state = newState;
    stateMachine = stateMachines[static_cast<std::size_t>(newState)].get();
    if (stateMachine) {
        stateMachine->StartState();
    }
}

void GameInput::UpdateInput(float dt) {
    if (Input::InputManager* manager = inputManager.Get()) {
        manager->UpdateInput(dt);
    }
}

void GameInput::UpdateState(float dt) {
    if (stateMachine) {
        stateMachine->UpdateState(dt);
    }
}

void GameInput::OnApplicationPause(bool paused) {
    if (!paused || !inputManager.Get()) {
        return;
    }
    SetState(EState::Wait);
    Input().ForceTouchUp();
}

}  // namespace Zavel::Scenes::Game
