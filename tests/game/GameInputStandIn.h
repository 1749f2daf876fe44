#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Parts/IGameInput.h"

namespace Zavel::Scenes::Game {

// Stands in for the touch input: records its steps and the state the manager puts it in.
class GameInputStandIn : public IGameInput {
public:
    explicit GameInputStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void Init(Blocks::BlockManager* blockManager) override {
        trace.push_back(blockManager ? "input.Init board" : "input.Init");
    }
    void UpdateInput(float) override { trace.push_back("input.UpdateInput"); }
    void UpdateState(float) override { trace.push_back("input.UpdateState"); }
    EState State() const override { return state; }
    void SetState(EState value) override { state = value; }

private:
    std::vector<std::string>& trace;
    EState state = EState::Wait;
};

}  // namespace Zavel::Scenes::Game
