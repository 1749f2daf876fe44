#include "App/Drive/ChainFinder.h"

#include <algorithm>
#include <cmath>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"

namespace Zavel::App::Drive {
namespace {

using Scenes::Game::Blocks::BlockObject;

// A row longer than this gains little and is more often cut by a block on its way.
constexpr std::size_t kLongestRow = 8;

engine::Vec2 ScreenOf(const BlockObject& block) {
    const engine::Vec2 at = block.Pos();
    const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint({at.x, at.y, 0});
    return {p.x, p.y};
}

// Inside the screen between the HUD's header and footer, where no widget takes the touch.
bool Reachable(const BlockObject& block) {
    const engine::Vec2 at = ScreenOf(block);
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return at.x > 0.06f * width && at.x < 0.94f * width && at.y > 0.18f * height &&
           at.y < 0.84f * height && engine::EventSystem::RaycastAll(at).empty();
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// From the base, the nearest reachable block of its chain not yet taken, again and again.
std::vector<BlockObject*> RowFrom(Scenes::Game::Blocks::BlockManager& board, BlockObject* base) {
    std::vector<BlockObject*> reach = board.SearchChainEasy(base, false).List();
    std::erase_if(reach, [base](BlockObject* b) { return b == base || !Reachable(*b); });
    std::vector<BlockObject*> row{base};
    while (!reach.empty() && row.size() < kLongestRow) {
        const engine::Vec2 from = row.back()->Pos();
        auto next = std::min_element(reach.begin(), reach.end(), [&](auto* a, auto* b) {
            return Distance(a->Pos(), from) < Distance(b->Pos(), from);
        });
        row.push_back(*next);
        reach.erase(next);
    }
    return row;
}

// The open play, a single one or a room's, while it takes a player's chains.
Scenes::Game::GameManager* PlayInMove() {
    using Scenes::Game::GameManagerMulti;
    using Scenes::Game::GameManagerSingle;
    if (auto* single = engine::SceneObject::FindFirstActive<GameManagerSingle>()) {
        return single->State() == GameManagerSingle::EState::Move ? single : nullptr;
    }
    auto* multi = engine::SceneObject::FindFirstActive<GameManagerMulti>();
    return multi && multi->State() == GameManagerMulti::EState::Move ? multi : nullptr;
}

}  // namespace

std::optional<std::vector<engine::Vec2>> ChainFinder::Find() {
    Scenes::Game::GameManager* manager = PlayInMove();
    if (!manager || manager->IsPause() || !manager->WaitBlockMove() || !manager->BlockManager() ||
        !engine::Camera::Main()) {
        return std::nullopt;
    }
    Scenes::Game::Blocks::BlockManager& board = *manager->BlockManager();
    const std::size_t shortest = static_cast<std::size_t>(std::max(board.NeedChainCount(), 2));
    std::vector<std::vector<BlockObject*>> rows;
    for (BlockObject* base : board.GetBlockList().List()) {
        if (base->IsCharaBlock() && base->IsSelectOK() && Reachable(*base)) {
            if (auto row = RowFrom(board, base); row.size() >= shortest) {
                rows.push_back(std::move(row));
            }
        }
    }
    if (rows.empty()) {
        return std::nullopt;
    }
    // One of the longest: a longer chain scores more, as a player sees.
    std::size_t longest = 0;
    for (const auto& row : rows) {
        longest = std::max(longest, row.size());
    }
    std::erase_if(rows, [longest](const auto& row) { return row.size() < longest; });
    const auto& row =
        rows[static_cast<std::size_t>(random.Range(0, static_cast<int>(rows.size())))];
    std::vector<engine::Vec2> points;
    for (const BlockObject* block : row) {
        points.push_back(ScreenOf(*block));
    }
    return points;
}

}  // namespace Zavel::App::Drive
