#pragma once

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameInputState.h"

namespace Zavel::Scenes::Game {

namespace Input {
class InputBase;
}

// A finger on the board: hit-tests the blocks under it and grows, steps back, deletes or
// cancels the player's selection.
class GameInputStateTouch : public GameInputState {
public:
    enum class ETouchState { FirstTouch = 0, Touch = 1, BackTouch = 2 };

    GameInputStateTouch(GameInput& gameInput, Blocks::BlockManager& blockManager);

    void StartState() override;
    void UpdateState(float dt) override;
    // Every way out of a touch ends it as a lift would.
    void EndState() override;

private:
    using EChain = Blocks::BlockManager::EChain;

    bool isCheckTouch() const;
    EChain checkTouchBlock(engine::Vec2 tap, Blocks::BlockObject*& selectBlock);
    void selectTouchBlock(Blocks::BlockList& selectList, EChain chain, Blocks::BlockObject* block);
    void updateTouchCancel(const Blocks::BlockList& selectList, engine::Vec2 tap);

    ETouchState touchState = ETouchState::FirstTouch;
    Blocks::BlockManager& blockManager;
    Input::InputBase& input;
    bool isTouchCancel = false;
};

}  // namespace Zavel::Scenes::Game
