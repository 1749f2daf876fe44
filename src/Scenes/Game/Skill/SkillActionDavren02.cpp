/*
 * Spreads one character change over several animation events and finishes by enlarging a random
 * part of the listed blocks. Prepare stores the board, since SkillAnimationEvent receives just an
 * index. Events 0 to 3 each take their slice of changeList from BeatRange; event 999 reshuffles
 * that list, so it has to come after them.
 */
#include "Scenes/Game/Skill/SkillActionDavren02.h"

#include <algorithm>
#include <string>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

// With 10 blocks, q and r are both 2, so the beats cover [0,3), [3,6), [6,8) and [8,10). Fewer
// than four blocks leave the later beats empty.
SkillActionDavren02::Beat SkillActionDavren02::BeatRange(int beat, int count) {
    const int q = count / ChangeEventNum;
    const int r = count % ChangeEventNum;
    if (beat < r) {
        const int begin = beat * (q + 1);
        return {begin, begin + q + 1};
    }
    const int begin = beat * q + r;
    return {begin, begin + q};
}

void SkillActionDavren02::Prepare(Blocks::BlockManager& blockManager) {
    SkillActionChange::Prepare(blockManager);
    this->blockManager = &blockManager;
}

void SkillActionDavren02::SkillAnimationEvent(int index) {
    if (!blockManager) {
        return;
    }
    if (index >= 0 && index < ChangeEventNum) {
        changeEvent(index);
    } else if (index == ExplosionEventId) {
        explosionEvent();
    }
}

void SkillActionDavren02::changeEvent(int beat) {
    const Beat range = BeatRange(beat, changeList.Count());
    engine::Log::Info("changeBeginIndex:" + std::to_string(range.begin) +
                      ", changeEndIndex:" + std::to_string(range.end));
    reserveChangeCharaIndex = getReserveChangeChara(*blockManager, changeParam());
    for (int i = range.begin; i < range.end; ++i) {
        BlockObject& block = *changeList.Item(i);
        procChangeChara(*blockManager, block, GameSortingOrder::EffectSkill);
        block.SetUpdateState(true);
    }
}

void SkillActionDavren02::explosionEvent() {
    const auto& explosion = record<SkillActionParamChangeExplosion>();
    changeList.Shuffle();
    // Clamped at both ends: a negative explosionNum grows nothing, and one above the list's count
    // grows every listed block.
    const int count = std::min(std::max(explosion.explosionNum, 0), changeList.Count());
    for (int i = 0; i < count; ++i) {
        BlockObject& block = *changeList.Item(i);
        block.SkillGaugeUpRatioDelete().Set(explosion.skillGaugeUpRatioDelete);
        block.SkillGaugeUpRatioChain().Set(explosion.skillGaugeUpRatioChain);
        block.ScoreType(explosion.explosionScoreType);
        // Adds just the difference: a block of size 2 with explosion size 5 gets 3.
        block.AddSizeSkill(block.GetExplosionSize() - block.Size());
    }
}

}  // namespace Zavel::Scenes::Game::Skill
