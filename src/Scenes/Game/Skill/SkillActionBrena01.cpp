/*
 * Shares one drawn size among the received blocks at random. Prepare and the block list come from
 * the Change action; only the step at the animation's end is replaced, which splits the size into
 * as many parts as there are blocks. The inherited EndAction then unmarks them.
 */
#include "Scenes/Game/Skill/SkillActionBrena01.h"

#include <algorithm>

#include "Scenes/Game/PlaySeed.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;
using ESize = SkillActionParamChange::ESize;

void SkillActionBrena01::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                              const SkillRequireParam* requireParam,
                              const GameCharaInfo* charaInfo) {
    SkillActionChange::Init(skill, param, requireParam, charaInfo);
    const std::optional<std::uint64_t> seed = PlaySeed::Get();
    // Without a play seed the shared generator supplies one. Each Init starts the sequence afresh.
    random.emplace(seed ? *seed : engine::Random::Shared().NextUInt32());
}

// Does not go through change(), so no character is drawn and its sound is not played.
void SkillActionBrena01::BeforeEndAction(SkillActionPlay&) {
    const int n = changeList.Count();
    if (n == 0) {
        return;
    }
    // Raises the total to the number of blocks when the drawn size is smaller: a size of 2 for 5
    // blocks is split as 5, one unit each.
    const std::vector<int> parts = Split(std::max(changeSize, n), n, *random);
    for (int i = 0; i < n; ++i) {
        BlockObject& block = *changeList.Item(i);
        procChangeSize(block, parts[static_cast<std::size_t>(i)]);
        block.SetUpdateState(true);
    }
}

std::vector<int> SkillActionBrena01::Split(int totalValue, int totalParts, engine::Random& random) {
    std::vector<int> parts(static_cast<std::size_t>(std::max(totalParts, 0)), 1);
    if (parts.empty()) {
        return parts;
    }
    int rest = totalValue - totalParts;
    // Goes round until the rest is used up, so the number of flips varies. For 7 in 3 parts the
    // rest is 4; flips of 1, 0, 1, 1, 0, 1 give 3, 1, 3. A rest of 0 or less skips the loop and
    // leaves ones.
    for (std::size_t at = 0; rest >= 1; at = (at + 1) % parts.size()) {
        if (random.Range(0, 2) == 1) {
            ++parts[at];
            --rest;
        }
    }
    return parts;
}

// Change only ever grows a block here: one already at the part's size or above keeps its size.
void SkillActionBrena01::procChangeSize(BlockObject& block, int size) {
    switch (changeParam().sizeKind) {
        case ESize::Add:
            block.AddSizeSkill(size);
            break;
        case ESize::Change:
            // With a part of 4, a block of size 3 grows by 1 and one of size 4 or 6 is left alone.
            if (size - block.Size() >= 1) {
                block.AddSizeSkill(size - block.Size());
            }
            break;
        default:
            break;
    }
}

}  // namespace Zavel::Scenes::Game::Skill
