#pragma once

#include <array>
#include <memory>

#include "Scenes/Game/GameInputState.h"
#include "Scenes/Game/Input/InputManager.h"
#include "Scenes/Game/Parts/IGameInput.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockManager;
}

// The play's input: the raw finger slots and the state that turns the followed finger into the
// board's selection. The game manager steps the raw input every frame before the play, and the
// state in its move state.
class GameInput : public engine::Component, public IGameInput {
public:
    using EState = IGameInput::EState;

    GameInput() = default;
    GameInput(const GameInput& other);
    ~GameInput() override;

    // Authored objects whose copies carry the input manager and the UI event system; without
    // one, a plain object with just that component stands in.
    void SetTemplates(engine::SceneObject* inputManagerTemplate,
                      engine::SceneObject* eventSystemTemplate);

    void Init(Blocks::BlockManager& blockManager);
    // A play without a board has nothing to select.
    void Init(Blocks::BlockManager* blockManager) override {
        if (blockManager) {
            Init(*blockManager);
        }
    }
    void SetState(EState newState) override;
    EState State() const override { return state; }
    bool IsEnd() const { return state == EState::End; }
    // Only after Init, while the input manager lives.
    Input::InputBase& Input() { return inputManager->InputInstance(); }

    void UpdateInput(float dt) override;
    void UpdateState(float dt) override;
    void GameEnd() { SetState(EState::End); }
    void GameRestart() { SetState(EState::Wait); }
    void OnButtonSkill() { SetState(EState::Wait); }

protected:
    // A touch in progress is ended as if lifted, so a chain drawn before the pause is deleted.
    void OnApplicationPause(bool paused) override;

private:
    engine::Ref<engine::SceneObject> inputManagerTemplate;
    engine::Ref<engine::SceneObject> eventSystemTemplate;
    EState state = EState::Wait;
    GameInputState* stateMachine = nullptr;
    std::array<std::unique_ptr<GameInputState>, 3> stateMachines;
    engine::Ref<Input::InputManager> inputManager;
};

}  // namespace Zavel::Scenes::Game
