/*
 * Turns finger positions into selection calls on a BlockManager. A touch runs as Down, then Move
 * as often as needed, then Up or Cancel. Down and Move both go through touch(), which picks at
 * most one block a call, and then work out cancelled again, which Up reads to choose between
 * deleting and resetting.
 */
#pragma once

#include <limits>

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Blocks {

// The play flow's touch input as the board expects it, in its order: picks the block under the
// finger by touch radius, prefers a next block (nearest the last), then the last block, then a
// step back, and releases by deleting the selection or, when cancelled, resetting it.
class TouchDriver {
public:
    explicit TouchDriver(BlockManager& board) : board(board) {}

    void Down(engine::Vec2 point) {
        board.ResetSelectList(ESelecter::Player);
        // Both flags are cleared before touch(), which reads started to tell the first pick of a
        // touch from later ones.
        started = false;
        steppedBack = false;
        touch(point);
        cancelled = list().Count() == 0 || cancelledAt(point);
    }
    void Move(engine::Vec2 point) {
        if (started && list().Count() == 0) {
            // The board deleted the touch's blocks: the touch starts again.
            board.TouchEndProc();
            // With started cleared, the next pick counts as a first one again, so SetReserveCancel
            // and the automatic chain search can run for it.
            started = false;
        }
        touch(point);
        cancelled = (!started && list().Count() == 0) || cancelledAt(point);
    }
    void Up() {
        if (cancelled) {
            board.ResetSelectList(ESelecter::Player);
        } else {
            board.SelectListDelete(ESelecter::Player, true);
        }
        board.TouchEndProc();
        started = false;
    }
    // Ends a touch without a release: the selection is reset.
    void Cancel() {
        board.ResetSelectList(ESelecter::Player);
        board.TouchEndProc();
        started = false;
    }
    // Holds the verdict of the latest Down or Move. Up and Cancel leave it alone, so it can still
    // be false after Cancel() has reset a selection.
    bool Cancelled() const { return cancelled; }

private:
    using EChain = BlockManager::EChain;

    BlockList& list() { return board.GetSelectList(ESelecter::Player); }

    // Position matters for a lone block only; with two or more selected the finger may lift
    // anywhere. A lone block cancels when the chain was stepped back to it or when the finger has
    // left its radius.
    bool cancelledAt(engine::Vec2 point) {
        if (list().Count() != 1) {
            return false;
        }
        const BlockObject* only = list().Item(0);
        const engine::Vec2 d = only->Pos() - point;
        return steppedBack || d.x * d.x + d.y * d.y > only->SqrTouchRadius();
    }

    // Makes one pass over the board to gather a next block, a step back and whether the finger is
    // on the last block, then acts on one of them.
    void touch(engine::Vec2 point) {
        const bool first = list().Count() == 0;
        BlockObject* last = list().LastObject();
        BlockManager::ResultSelectBlock next, back;
        bool onLast = false;
        float nextDistance = std::numeric_limits<float>::max();
        for (BlockObject* block : board.GetBlockList().List()) {
            const auto touchKind = block->TypeParam().Touch();
            // A Chain block can join a selection but not begin one, and a None block is passed
            // over in both cases.
            if (touchKind == BlockTypeParam::ETouch::None ||
                (touchKind == BlockTypeParam::ETouch::Chain && first)) {
                continue;
            }
            const engine::Vec2 d = block->Pos() - point;
            if (d.x * d.x + d.y * d.y > block->SqrTouchRadius()) {
                continue;
            }
            const auto result = board.CheckSelectBlock(ESelecter::Player, block);
            if (result.Chain == EChain::Next) {
                // With no last block yet, the distance is taken from the finger. Of two candidates
                // 0.9 and 1.1 away, the one at 0.9 wins; on a tie the earlier in the list stays.
                const engine::Vec2 from = last ? last->Pos() : point;
                const float distance = (block->Pos() - from).Length();
                if (distance < nextDistance) {
                    nextDistance = distance;
                    next = result;
                }
            } else if (block == last) {
                // Touch circles can overlap, so the last block and an earlier one may both be
                // under the finger. Resting on the last one must not undo it, so this flag
                // discards the step back.
                onLast = true;
            } else if (result.Chain == EChain::Back) {
                back = result;
            }
        }
        const auto chosen = next.Block ? next : (onLast ? BlockManager::ResultSelectBlock{} : back);
        if (!chosen.Block) {
            return;
        }
        // A refused block just plays its animation. Returning before SelectBlock leaves the
        // selection, started and the last block's animation untouched.
        if (chosen.Block->TypeParam().Touch() == BlockTypeParam::ETouch::NoSelect) {
            chosen.Block->SetAnimeState(EBlockAnime::NoSelect);
            return;
        }
        if (last) {
            last->SetAnimeState(EBlockAnime::Idle);
        }
        board.SelectBlock(ESelecter::Player, chosen.Block, chosen.Chain, true);
        if (!started) {
            board.SetReserveCancel(false);
        }
        // The automatic chain search belongs to the first pick of a touch, so started must still
        // be false here and is set afterwards.
        if (!started && board.AutoChainCount() > 0) {
            board.SearchAutoSelect(chosen.Block);
        } else {
            board.SearchTouchBlocks(chosen.Block);
        }
        started = true;
        if (chosen.Chain == EChain::Next) {
            steppedBack = false;
            chosen.Block->SetAnimeState(EBlockAnime::Select);
            board.DispChainNum(chosen.Block);
            if (chosen.Block->IsExplosion()) {
                chosen.Block->SelectExplosion();
            }
        } else {
            steppedBack = true;
            // last was read before the step back, so the end of the list is read again to find the
            // block that now carries the Select animation and the number.
            BlockObject* newLast = list().LastObject();
            newLast->SetAnimeState(EBlockAnime::Select);
            board.DispChainNum(newLast);
        }
    }

    BlockManager& board;
    bool started = false;
    bool steppedBack = false;
    bool cancelled = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
