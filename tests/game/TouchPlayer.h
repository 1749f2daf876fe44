#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/ESelecter.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/ui/event_system.h"

namespace Zavel::Scenes::Game {

// Plays the app's board as a player does: it looks for a row of one colour on the screen and
// draws it with one finger at screen points, through the engine's touches.
class TouchPlayer {
public:
    using BlockObject = Blocks::BlockObject;

    TouchPlayer(engine::testing::Harness& harness, Blocks::BlockManager& board)
        : h(harness), board(board) {}

    static engine::Vec2 ScreenOf(const BlockObject& block) {
        const engine::Vec2 at = block.Pos();
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint({at.x, at.y, 0});
        return {p.x, p.y};
    }
    // Between the HUD's header and footer and under no widget, where a finger reaches the
    // block.
    static bool OnField(const BlockObject& block) {
        const engine::Vec2 at = ScreenOf(block);
        return at.x > 40 && at.x < 600 && at.y > 200 && at.y < 950 &&
               engine::EventSystem::RaycastAll(at).empty();
    }

    // Blocks of one colour that touch in a row, each next to the one before, as a finger can
    // draw them without a gap that would end the chain short of an explosion. The longest such
    // row of at most five.
    std::vector<BlockObject*> FindChain(int charaIndex = -1) {
        return FindChainFrom([charaIndex](const BlockObject& block) {
            return block.IsCharaBlock() && (charaIndex == -1 || block.CharaIndex() == charaIndex);
        });
    }
    // The same, from the blocks `starts` accepts.
    template <class Starts>
    std::vector<BlockObject*> FindChainFrom(Starts starts) {
        std::vector<BlockObject*> best;
        for (BlockObject* base : board.GetBlockList().List()) {
            if (best.size() == MaxRow) {
                break;
            }
            if (!starts(*base) || !base->IsSelectOK() || !OnField(*base)) {
                continue;
            }
            std::vector<BlockObject*> reach = board.SearchChainEasy(base, false).List();
            std::erase_if(reach, [](BlockObject* b) { return !b->IsSelectOK() || !OnField(*b); });
            std::vector<BlockObject*> row{base};
            extendRow(row, reach, best);
        }
        return best;
    }

    // A finger pressed on the first block and drawn on through the others while each joins the
    // chain; it is lifted on the last block that joined, as a player lifts on the chain's end.
    void Drag(const std::vector<BlockObject*>& chain) {
        h.TouchUp(0, Hold(chain));
        h.StepFrames(1);
    }

    // The same finger left down on the last block that joined, where it is returned: the chain
    // stays drawn until it is lifted.
    engine::Vec2 Hold(const std::vector<BlockObject*>& chain) {
        const Blocks::BlockList& selected = board.GetSelectList(ESelecter::Player);
        engine::Vec2 at = ScreenOf(*chain.front());
        h.TouchDown(0, at);
        h.StepFrames(2);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const int before = selected.Count();
            const engine::Vec2 from = at;
            const engine::Vec2 to = ScreenOf(*chain[i]);
            moveFinger(from, to);
            if (selected.Count() <= before) {
                moveFinger(to, from);
                break;
            }
            at = to;
        }
        return at;
    }

private:
    static constexpr std::size_t MaxRow = 5;

    // Depth first over the blocks within reach, nearest first, each next to the row's last.
    void extendRow(std::vector<BlockObject*>& row, const std::vector<BlockObject*>& reach,
                   std::vector<BlockObject*>& best) {
        if (row.size() > best.size()) {
            best = row;
        }
        if (row.size() == MaxRow) {
            return;
        }
        const BlockObject& last = *row.back();
        std::vector<BlockObject*> next;
        for (BlockObject* b : reach) {
            if (std::find(row.begin(), row.end(), b) == row.end() && last.CheckAdjacent(*b)) {
                next.push_back(b);
            }
        }
        std::sort(next.begin(), next.end(), [&](auto* a, auto* b) {
            return Distance(a->Pos(), last.Pos()) < Distance(b->Pos(), last.Pos());
        });
        for (BlockObject* b : next) {
            row.push_back(b);
            extendRow(row, reach, best);
            row.pop_back();
            if (best.size() == MaxRow) {
                return;
            }
        }
    }
    static float Distance(engine::Vec2 a, engine::Vec2 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    void moveFinger(engine::Vec2 from, engine::Vec2 to) {
        for (int s = 1; s <= 4; ++s) {
            const float t = static_cast<float>(s) / 4;
            h.TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            h.StepFrames(1);
        }
    }

    engine::testing::Harness& h;
    Blocks::BlockManager& board;
};

}  // namespace Zavel::Scenes::Game
