#pragma once

#include <array>
#include <vector>

#include "Scenes/Game/Skill/SkillActionChange.h"

namespace Zavel::Scenes::Game::Skill {

// Three sectors round the Center block, `splitAngle` wide with gaps between them; the animation
// brings new blocks in batches, and when it ends each sector's blocks, old and new, take one
// character drawn for that sector. Blocks in the gaps keep theirs.
class SkillActionOrlea01 : public SkillActionChange {
public:
    static constexpr int SectorNum = 3;
    static constexpr int ShowBlocksSkillEventId = 999;
    static constexpr int SplitBlocksSkillEventId = 9999;
    static constexpr int GetCharaIndexRandRetryTimes = 10;

    // The sector of an offset from the centre, -1 in a gap; `splitAngleHalf` is half a gap.
    static int SectorOf(engine::Vec2 offset, float splitAngleHalf);

    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void MovieEndAction(SkillActionPlay& play) override;
    void SkillAnimationEvent(int index) override;
    void BeforeEndAction(SkillActionPlay& play) override;

    const Blocks::BlockList& SectorBlocks(int sector) const {
        return sectors[static_cast<std::size_t>(sector)];
    }
    const Blocks::BlockList& NewAdded() const { return newAdded; }
    const std::vector<int>& ChangeTargets() const { return changeTargets; }

private:
    void replenishBlocks(int index);
    void distribute(Blocks::BlockObject& block);
    int getCharaIndexRand();
    void changeBlocks(const Blocks::BlockList& list, int changeTargetId);
    void setBlocksSortingOrder(GameSortingOrder order);

    engine::Vec2 centerPos;
    float splitAngleHalf = 0.0f;
    std::array<Blocks::BlockList, SectorNum> sectors;
    Blocks::BlockList newAdded;
    std::vector<int> changeTargets;
    int replenishBlockNum = 0;
    int replenishBlockSize = 0;
    Blocks::BlockManager* blockManager = nullptr;
};

}  // namespace Zavel::Scenes::Game::Skill
