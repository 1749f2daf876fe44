/*
 * Turns a bomb's deletion into an effect on the blocks around it. Init must run first, because the
 * other methods read the parameters it stores. AddDeleteListCallback picks one effect by bomb type
 * and passes candidates through CheckBombImpact, which combines target kind, busy flags and scaled
 * distance.
 */
#include "Scenes/Game/Blocks/BlockObjectBomb.h"

#include "Scenes/Game/Blocks/BlockEnum.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockObjectBomb::Init(const BlockInitParamBomb& initParam, const BlockTypeParam& typeParam) {
    InitSize();
    BlockObject::Init(initParam, typeParam);
    // Only the address is kept, so the parameters must outlive the bomb's use of them.
    blockBombParam = &initParam.GetBlockBombParam();
    ScoreType(blockBombParam->ScoreType());
}

void BlockObjectBomb::Select(bool select, const BlockObject* lastBlock) {
    if (select) {
        SetFlag(EFlags::BombImpact | EFlags::TapImpact);
    } else {
        ResetFlag(EFlags::BombImpact | EFlags::TapImpact);
    }
    BlockObject::Select(select, lastBlock);
}

EDeleteSE BlockObjectBomb::GetDeleteSE() const {
    return IsExplosion() ? EDeleteSE::None : blockBombParam->DeleteSE();
}

bool BlockObjectBomb::IsTargetBlock(EBlockType type) const {
    return BlockEnum::CheckTargetBlock(blockBombParam->BombTarget(), type);
}

bool BlockObjectBomb::CheckBombImpact(const BlockObject* checkBlock) const {
    // The null test comes first because the later tests dereference the pointer; the bomb also
    // skips itself and busy blocks.
    if (!checkBlock || checkBlock == this || checkBlock->TestFlag(BusyFlags) ||
        !IsTargetBlock(checkBlock->BlockType())) {
        return false;
    }
    return CheckAdjacent(*checkBlock);
}

float BlockObjectBomb::getAdjacentDistance(const BlockObject& other) const {
    // A radius of 1.5 turns a base distance of 2 into 3.
    return BlockObject::getAdjacentDistance(other) * blockBombParam->Radius();
}

void BlockObjectBomb::AddDeleteListCallback(BlockManager& blockManager) {
    auto& blocks = blockManager.GetBlockList();
    switch (blockBombParam->BombType()) {
        case EBombType::Erase:
            for (BlockObject* block : blocks.List()) {
                if (CheckBombImpact(block)) {
                    block->SetFlag(EFlags::BombImpact | EFlags::TapImpact);
                    blockManager.GetDeleteList().Add(block);
                }
            }
            break;
        case EBombType::Size:
            for (BlockObject* block : blocks.List()) {
                // Size is added only after the hit test passes, and a block whose AddSizeBomb
                // returns false gets no impact flag.
                if (CheckBombImpact(block) && block->AddSizeBomb(blockBombParam->Power())) {
                    block->SetFlag(EFlags::BombImpact);
                }
            }
            break;
        case EBombType::Change: {
            // Drawn once before the loop, so one bomb requests the same character for each block
            // it hits.
            const int charaIndex = blockManager.GetCharaIndexRand();
            // Indexed: the change re-initialises blocks but never adds to or takes from the list.
            for (int i = 0; i < blocks.Count(); ++i) {
                auto* chara = dynamic_cast<BlockObjectChara*>(blocks.Item(i));
                if (chara && CheckBombImpact(chara)) {
                    blockManager.ChangeCharaBlockImmediate(*chara, charaIndex,
                                                           GameSortingOrder::InvalidOrder);
                }
            }
            break;
        }
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
