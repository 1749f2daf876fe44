/*
 * Supplies what the selection strategies share: list reordering, the walk through the animation's
 * targets and the split of a block count among them. targetIndex carries the walk, and Prepare
 * rewinds it for each move.
 */
#include "Scenes/Game/Skill/SkillSelectBase.h"

#include <algorithm>

#include "Common/Extensions/CollectionExtensions.h"

namespace Zavel::Scenes::Game::Skill {

void SkillSelectBase::Init(SkillSelectHost& skill, const MainSkillParam::SkillGameParam& param) {
    this->skill = &skill;
    // Only pointers are kept, so both arguments must outlive their use here.
    this->param = &param;
}

void SkillSelectBase::Prepare(Blocks::BlockManager&) {
    targetIndex = 0;
}

void SkillSelectBase::shuffle(Blocks::BlockList& list) {
    Zavel::Common::Extensions::Shuffle(list.List());
}

// Moves the block to the front and keeps the others in order: c in [a, b, c, d] gives [c, a, b,
// d].
void SkillSelectBase::priority(Blocks::BlockList& list, Blocks::BlockObject* block) {
    auto& blocks = list.List();
    auto found = std::find(blocks.begin(), blocks.end(), block);
    if (found != blocks.end()) {
        std::rotate(blocks.begin(), found, found + 1);
    }
}

// Moves the block to the back without removing it: b in [a, b, c, d] gives [a, c, d, b].
void SkillSelectBase::exclusion(Blocks::BlockList& list, Blocks::BlockObject* block) {
    auto& blocks = list.List();
    auto found = std::find(blocks.begin(), blocks.end(), block);
    if (found != blocks.end()) {
        std::rotate(found, found + 1, blocks.end());
    }
}

bool SkillSelectBase::checkTargetActive() {
    const auto& targets = skill->Targets();
    if (targetIndex >= static_cast<int>(targets.size())) {
        return false;
    }
    const engine::SceneObject* target = targets[static_cast<std::size_t>(targetIndex)].Get();
    if (!target || !target->ActiveSelf()) {
        return false;
    }
    ++targetIndex;
    return true;
}

int SkillSelectBase::getOneTargetNum(int allNum) const {
    const int targets = static_cast<int>(skill->Targets().size());
    if (targets == 0) {
        return 0;
    }
    const int share = allNum / targets;
    const int rest = allNum % targets;
    // targetIndex has already advanced past the consumed target, hence the - 1. For 7 blocks and 3
    // targets the shares are 3, 2 and 2.
    return rest >= 1 && targetIndex - 1 < rest ? share + 1 : share;
}

int SkillSelectBase::clampCount(int count) const {
    return std::clamp(count, 0, std::max(skill->BlockLimit(), 0));
}

}  // namespace Zavel::Scenes::Game::Skill
