/*
 * Fills the record that the final block of a deleted chain carries, then fires its handler on
 * request. Init sizes the share table and must come before SetInfo, because shares for indices
 * outside the table are dropped. SetInfo adds to the shares instead of replacing them, so Reset
 * has to run between two chains that use the same record.
 */
#include "Scenes/Game/Blocks/BlockLastDelete.h"

#include <algorithm>
#include <utility>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"

namespace Zavel::Scenes::Game::Blocks {

namespace {

void addShare(std::vector<int>& shares, int index, int add) {
    if (index >= 0 && index < static_cast<int>(shares.size())) {
        shares[static_cast<std::size_t>(index)] += add;
    }
}

}  // namespace

void BlockLastDelete::Init(int charaNum) {
    sizeCharas.assign(static_cast<std::size_t>(std::max(charaNum, 0)), 0);
    Reset();
}

void BlockLastDelete::Reset() {
    cbLastDelete = nullptr;
    blockType = EBlockType::Chara;
    charaIndex = -1;
    size.Value(0);
    replenishBonusSize.reset();
    std::fill(sizeCharas.begin(), sizeCharas.end(), 0);
}

void BlockLastDelete::SetInfo(Callback callback, const BlockList& deleteList, int totalSize,
                              int sizeBonus, int sizeMax,
                              const Blocks::ReplenishBonusSize& replenishBonus) {
    const BlockObject* last = deleteList.LastObject();
    cbLastDelete = std::move(callback);
    blockType = last->BlockType();
    charaIndex = last->CharaIndex();
    // With a sizeMax of 50, a total of 48 and a bonus of 5 give 50, while the shares still receive
    // the full 5 below.
    size.Value(std::min(sizeMax, totalSize + sizeBonus));
    replenishBonusSize = replenishBonus;
    if (blockType != EBlockType::Chara) {
        return;
    }
    for (const BlockObject* block : deleteList.List()) {
        // A character block brings a whole table of shares, which is added entry by entry. Other
        // blocks count as one for their character, and an index of -1 is dropped by addShare.
        if (const auto* chara = dynamic_cast<const BlockObjectChara*>(block)) {
            const auto& shares = chara->SizeCharas();
            for (std::size_t i = 0; i < shares.size(); ++i) {
                addShare(sizeCharas, static_cast<int>(i), shares[i]);
            }
        } else {
            addShare(sizeCharas, block->CharaIndex(), 1);
        }
    }
    addShare(sizeCharas, charaIndex, sizeBonus);
}

void BlockLastDelete::Delete(BlockObject& block) const {
    // The handler resets this record, which must not destroy the handler while it runs.
    if (const Callback callback = cbLastDelete) {
        callback(block);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
