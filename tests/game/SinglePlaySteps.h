#pragma once

#include <algorithm>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "engine/testing/harness.h"
#include "tests/board/TouchDriver.h"

namespace Zavel::Scenes::Game {

// Steps frames of dt until the manager is in `target` (at most `seconds`), noting each new
// state at the end of `states`.
inline bool StepUntilState(engine::testing::Harness& h, const GameManagerSingle& manager,
                           GameManagerSingle::EState target,
                           std::vector<GameManagerSingle::EState>& states, double seconds,
                           float dt) {
    for (int frame = 0; frame < static_cast<int>(seconds / dt); ++frame) {
        if (manager.State() == target) {
            return true;
        }
        h.StepFrames(1, dt);
        if (manager.State() != states.back()) {
            states.push_back(manager.State());
        }
    }
    return manager.State() == target;
}

// A character block of the filled board with at least `size` blocks of one chain around it, or
// none; the chain's blocks in the board's search order.
inline std::vector<Blocks::BlockObject*> FindChain(Blocks::BlockManager& board, int size) {
    for (Blocks::BlockObject* block : board.GetBlockList().List()) {
        if (!block->IsCharaBlock() || !block->IsSelectOK()) {
            continue;
        }
        const Blocks::BlockList& chain = board.SearchChainEasy(block, false);
        if (chain.Count() >= size) {
            return chain.List();
        }
    }
    return {};
}

// Presses the chain's first block and draws on, each next block the nearest to the last one
// selected, until `need` are selected; the finger stays down.
inline void DrawChain(Blocks::TouchDriver& touch, Blocks::BlockManager& board,
                      const std::vector<Blocks::BlockObject*>& chain, int need) {
    touch.Down(chain[0]->Pos());
    std::vector<Blocks::BlockObject*> rest(chain.begin() + 1, chain.end());
    Blocks::BlockList& selected = board.GetSelectList(ESelecter::Player);
    while (selected.Count() < need && !rest.empty()) {
        const engine::Vec2 at = selected.LastObject()->Pos();
        auto nearest = std::min_element(rest.begin(), rest.end(), [at](auto* a, auto* b) {
            const engine::Vec2 da = a->Pos() - at;
            const engine::Vec2 db = b->Pos() - at;
            return da.x * da.x + da.y * da.y < db.x * db.x + db.y * db.y;
        });
        touch.Move((*nearest)->Pos());
        rest.erase(nearest);
    }
}

}  // namespace Zavel::Scenes::Game
