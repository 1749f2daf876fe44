/*
 * Turns a held finger into a chain of selected blocks. Each update converts the finger to a world
 * point, refreshes the cancel flag, hit-tests the board and passes the chosen block to the block
 * manager, which holds the selection list. touchState tells whether nothing is selected yet, the
 * chain has only grown, or it has stepped back. Leaving the state deletes or resets the selection
 * according to isTouchCancel, so that flag must be up to date before SetState is called.
 */
#include "Scenes/Game/GameInputStateTouch.h"

#include "Scenes/Game/Blocks/BlockTypeParam.h"
#include "Scenes/Game/GameInput.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Zavel::Scenes::Game {

namespace {

using Blocks::BlockObject;
using ETouch = Blocks::BlockTypeParam::ETouch;

// Left squared so that it compares directly with SqrTouchRadius: an offset of (3, 4) gives 25, not
// 5.
float SqrDistance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

float SqrDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

engine::Vec3 LocalPosition(const BlockObject& block) {
    return block.Owner().GetTransform().LocalPosition();
}

// The board's world point under a screen point; the screen point itself without a camera.
engine::Vec2 ToWorld(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return screen;
    }
    const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

}  // namespace

GameInputStateTouch::GameInputStateTouch(GameInput& gameInput, Blocks::BlockManager& blockManager)
    : GameInputState(gameInput), blockManager(blockManager), input(gameInput.Input()) {}

void GameInputStateTouch::StartState() {
    blockManager.ResetSelectList(ESelecter::Player);
    isTouchCancel = false;
    touchState = ETouchState::FirstTouch;
}

void GameInputStateTouch::UpdateState(float /*dt*/) {
    if (!input.IsTouch()) {
        // SetState runs this object's EndState at once, with the cancel flag left by the previous
        // update, so nothing more may be done here afterwards.
        gameInput.SetState(GameInput::EState::Wait);
        return;
    }
    const engine::Vec2 tap = ToWorld(input.Position());
    Blocks::BlockList& selectList = blockManager.GetSelectList(ESelecter::Player);
    // Judged on the selection as it stood before this update's hit test, so a chain that is about
    // to grow from one block is still measured as one block.
    updateTouchCancel(selectList, tap);
    if (touchState != ETouchState::FirstTouch && selectList.Count() == 0) {
        // The board took the selection away (deleted under the finger): start afresh.
        blockManager.TouchEndProc();
        touchState = ETouchState::FirstTouch;
    }
    BlockObject* block = nullptr;
    EChain chain = EChain::None;
    if (isCheckTouch()) {
        chain = checkTouchBlock(tap, block);
    }
    if (block) {
        // A NoSelect block only plays its animation. The touch is neither advanced nor dropped, so
        // a first touch can still slide from it onto a selectable block.
        if (block->TypeParam().Touch() == ETouch::NoSelect) {
            block->SetAnimeState(Blocks::EBlockAnime::NoSelect);
            return;
        }
        selectTouchBlock(selectList, chain, block);
        blockManager.SetReserveCancel(isTouchCancel);
        return;
    }
    if (touchState == ETouchState::FirstTouch) {
        // A touch that starts on no block is dropped until the finger is lifted.
        isTouchCancel = true;
        gameInput.SetState(GameInput::EState::Wait);
        return;
    }
    blockManager.SetReserveCancel(isTouchCancel);
}

void GameInputStateTouch::EndState() {
    // A cancelled touch lets its blocks go, and any other touch deletes them. Both ways then clear
    // the reserved cancel, so the next touch starts without it.
    if (isTouchCancel) {
        blockManager.ResetSelectList(ESelecter::Player);
    } else {
        blockManager.SelectListDelete(ESelecter::Player, true);
    }
    blockManager.SetReserveCancel(false);
    blockManager.TouchEndProc();
    isTouchCancel = false;
}

// While the chain has only grown, a finger that has not moved skips the hit test; a first touch
// and one that has stepped back are tested even when still. Without device touches the test goes
// ahead, and otherwise a first finger over a UI object blocks it.
bool GameInputStateTouch::isCheckTouch() const {
    if (touchState == ETouchState::Touch && input.Move() == engine::Vec2{}) {
        return false;
    }
    const auto& touches = engine::Input::Touches();
    if (touches.empty()) {
        return true;
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    return !events || !events->IsPointerOverObject(touches.front().fingerId);
}

// Picks one block among those whose touch radius holds the point. Next outranks None, and None
// outranks Back. Among several Next results the one nearest to the last selected block wins, with
// ties going to the later block in the list; of several None results the later wins, and of
// several Back results the first.
GameInputStateTouch::EChain GameInputStateTouch::checkTouchBlock(engine::Vec2 tap,
                                                                 BlockObject*& selectBlock) {
    const Blocks::BlockList& selectList = blockManager.GetSelectList(ESelecter::Player);
    const BlockObject* first = selectList.Count() > 0 ? selectList.Item(0) : nullptr;
    BlockObject* last = selectList.LastObject();
    const engine::Vec3 ref = last ? LocalPosition(*last) : engine::Vec3{tap.x, tap.y, 0};
    EChain result = EChain::None;
    BlockObject* candidate = nullptr;
    for (BlockObject* block : blockManager.GetBlockList().List()) {
        const ETouch kind = block->TypeParam().Touch();
        // A Chain block can join a selection but not begin one, so it is passed over while the
        // list is empty.
        if (kind == ETouch::None || (kind == ETouch::Chain && !first)) {
            continue;
        }
        if (SqrDistance(block->Pos(), tap) > block->SqrTouchRadius()) {
            continue;
        }
        Blocks::BlockManager::ResultSelectBlock r =
            blockManager.CheckSelectBlock(ESelecter::Player, block);
        // The last selected block under the finger answers for itself with None, which outranks a
        // Back from an overlapping neighbour and keeps the chain from stepping back. A match with
        // last means the list is not empty, so first can be dereferenced.
        if (block == last && first->BlockType() != Blocks::EBlockType::Bomb) {
            r = {EChain::None, last};
        }
        if (!r.Block) {
            continue;
        }
        switch (r.Chain) {
            case EChain::Back:
                if (!candidate) {
                    candidate = r.Block;
                    result = EChain::Back;
                }
                break;
            case EChain::None:
                if (result != EChain::Next) {
                    candidate = r.Block;
                    result = EChain::None;
                }
                break;
            case EChain::Next:
                if (result != EChain::Next) {
                    candidate = r.Block;
                    result = EChain::Next;
                } else if (SqrDistance(LocalPosition(*r.Block), ref) <=
                           SqrDistance(LocalPosition(*candidate), ref)) {
                    candidate = r.Block;
                }
                break;
        }
    }
    selectBlock = candidate;
    return result;
}

void GameInputStateTouch::selectTouchBlock(Blocks::BlockList& selectList, EChain chain,
                                           BlockObject* block) {
    // Done before SelectBlock, which can change which block is last.
    if (BlockObject* last = selectList.LastObject()) {
        last->SetAnimeState(Blocks::EBlockAnime::Idle);
    }
    blockManager.SelectBlock(ESelecter::Player, block, chain, true);
    bool autoSelect = false;
    if (touchState == ETouchState::FirstTouch) {
        blockManager.SetReserveCancel(false);
        touchState = ETouchState::Touch;
        // Automatic chaining is considered only for the block that opens the touch; later blocks
        // go through SearchTouchBlocks.
        autoSelect = blockManager.AutoChainCount() > 0;
    }
    if (autoSelect) {
        blockManager.SearchAutoSelect(block);
    } else {
        blockManager.SearchTouchBlocks(block);
    }
    // After a step back the highlight belongs to the list's new last block, which is read again
    // because SelectBlock has run. BackTouch then stays until the touch starts afresh, even if the
    // chain grows again.
    if (chain == EChain::Back) {
        touchState = ETouchState::BackTouch;
        if (BlockObject* newLast = selectList.LastObject()) {
            newLast->SetAnimeState(Blocks::EBlockAnime::Select);
            blockManager.DispChainNum(newLast);
        }
        return;
    }
    block->SetAnimeState(Blocks::EBlockAnime::Select);
    blockManager.DispChainNum(block);
    if (block->IsExplosionSize()) {
        block->SelectExplosion();
    }
}

// Only a selection of one block can be cancelled, either by stepping back to it or by moving off
// it. With a squared radius of 4, a finger 3 units away gives 9 and cancels, while one 1 unit away
// gives 1 and does not.
void GameInputStateTouch::updateTouchCancel(const Blocks::BlockList& selectList, engine::Vec2 tap) {
    isTouchCancel = false;
    if (selectList.Count() != 1) {
        return;
    }
    const BlockObject* only = selectList.Item(0);
    isTouchCancel = touchState == ETouchState::BackTouch ||
                    SqrDistance(only->Pos(), tap) > only->SqrTouchRadius();
}

}  // namespace Zavel::Scenes::Game
