#pragma once

#include <array>

#include "Scenes/Game/Skill/SkillActionChange.h"
#include "Scenes/Game/Skill/SkillGavra01AnimationParam.h"

namespace Zavel::Scenes::Game::Skill {

// Six 60-degree sectors round the animation's centre, each with a size of its own drawn and
// shown before any block is picked; every picked block grows by its sector's size when the
// animation ends. The boundary straight opposite the reference direction joins no sector.
class SkillActionGavra01 : public SkillActionChange {
public:
    using ESector = SkillGavra01AnimationParam::ESector;
    static constexpr int SectorNum = SkillGavra01AnimationParam::SectorNum;

    // The sector of an offset from the centre; none for the opposite boundary.
    static std::optional<ESector> SectorOf(engine::Vec2 offset);

    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void BeforeEndAction(SkillActionPlay& play) override;

    int SectorSize(ESector sector) const { return sizes[index(sector)]; }
    const Blocks::BlockList& SectorBlocks(ESector sector) const { return blocks[index(sector)]; }

private:
    static std::size_t index(ESector sector) { return static_cast<std::size_t>(sector); }

    SkillGavra01AnimationParam* animationParam = nullptr;
    engine::Vec2 centerPos;
    std::array<int, SectorNum> sizes{};
    std::array<Blocks::BlockList, SectorNum> blocks;
};

}  // namespace Zavel::Scenes::Game::Skill
