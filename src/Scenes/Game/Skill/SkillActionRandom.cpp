/*
 * Splits a random action into a draw and its execution, so that a derived action can draw a kind
 * and pass it on with its own list of blocks. The draw only reads the record; the execution works
 * through the list in order. A kind without a case here throws std::logic_error.
 */
#include "Scenes/Game/Skill/SkillActionRandom.h"

#include <stdexcept>
#include <string>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

std::optional<SkillActionRandom::ERandomActionType> SkillActionRandom::lotteryRandomAction() const {
    const auto& types = record<SkillActionParamRandom>().randomActionTypes;
    // A missing list and an empty one both give no kind, so the caller must handle an empty
    // result.
    if (!types || types->empty()) {
        return std::nullopt;
    }
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(types->size()));
    return (*types)[static_cast<std::size_t>(pick)];
}

// Not flagged as taps: a deletion counts as the player's chain.
void SkillActionRandom::procRandom(BlockManager& blockManager, ERandomActionType randomAction,
                                   const Blocks::BlockList& blockList) {
    switch (randomAction) {
        case ERandomActionType::ChangeMyChara:
            for (BlockObject* block : blockList.List()) {
                auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(block);
                // Blocks that are not character blocks are left as they are, and a skill character
                // of -1 changes none.
                if (chara && skill->CharaIndex() != -1) {
                    blockManager.ChangeCharaBlockImmediate(*chara, skill->CharaIndex(),
                                                           GameSortingOrder::InvalidOrder);
                }
            }
            break;
        case ERandomActionType::SameSizeUp: {
            const auto& sizeUp = record<SkillActionParamRandom>().SizeUp();
            const int add = sizeUp ? sizeUp->SizeUpNum : 0;
            for (BlockObject* block : blockList.List()) {
                block->AddSizeSkill(add);
            }
            break;
        }
        // The blocks all join the select list before the single delete call, which makes them one
        // chain.
        case ERandomActionType::Delete:
            for (BlockObject* block : blockList.List()) {
                blockManager.SelectBlock(ESelecter::Player, block, BlockManager::EChain::Next,
                                         false);
            }
            blockManager.SelectListDelete(ESelecter::Player, false, {});
            break;
        default:
            throw std::logic_error("no program. [randomAction:" +
                                   std::to_string(static_cast<int>(randomAction)) + "]");
    }
}

}  // namespace Zavel::Scenes::Game::Skill
