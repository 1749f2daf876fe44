/*
 * Sorts picked blocks into six angular sectors round a centre and grows each sector's blocks by
 * that sector's own amount. Init finds the centre, Prepare draws the amounts and empties the
 * sector lists, SelectBlockAction files each block, and BeforeEndAction applies the growth. The
 * sizes and blocks arrays, both indexed by sector, carry the data between these steps, so Prepare
 * must run before the first block is selected.
 */
#include "Scenes/Game/Skill/SkillActionGavra01.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Skill/SkillSectorAngle.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;
using Blocks::EBlockAnime;

namespace {

// 120 degrees from the x axis: the UP sector starts here and runs clockwise.
constexpr engine::Vec2 Up{-1.0f, 1.7320508f};

struct SectorLook {
    float from;  // the signed angle from the offset to Up, inclusive
    SkillActionGavra01::ESector sector;
    EBlockAnime anime;
};

// The sectors alternate dark and bright round the centre.
constexpr std::array<SectorLook, 6> Sectors = {{
    {-180.0f, SkillActionGavra01::ESector::Down, EBlockAnime::Bright},
    {-120.0f, SkillActionGavra01::ESector::DownLeft, EBlockAnime::Dark},
    {-60.0f, SkillActionGavra01::ESector::UpLeft, EBlockAnime::Bright},
    {0.0f, SkillActionGavra01::ESector::Up, EBlockAnime::Dark},
    {60.0f, SkillActionGavra01::ESector::UpRight, EBlockAnime::Bright},
    {120.0f, SkillActionGavra01::ESector::DownRight, EBlockAnime::Dark},
}};

// The last row whose lower bound is reached wins, so the table must stay in ascending order. An
// offset straight up lies 30 degrees from Up, passes the rows at -180, -120, -60 and 0, and lands
// in ESector::Up.
const SectorLook* lookOf(engine::Vec2 offset) {
    const float angle = SignedAngle(offset, Up);
    if (angle >= 180.0f) {
        return nullptr;
    }
    const SectorLook* found = &Sectors[0];
    for (const SectorLook& look : Sectors) {
        if (angle >= look.from) {
            found = &look;
        }
    }
    return found;
}

}  // namespace

std::optional<SkillActionGavra01::ESector> SkillActionGavra01::SectorOf(engine::Vec2 offset) {
    const SectorLook* look = lookOf(offset);
    return look ? std::optional(look->sector) : std::nullopt;
}

void SkillActionGavra01::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                              const SkillRequireParam* requireParam,
                              const GameCharaInfo* charaInfo) {
    SkillActionChange::Init(skill, param, requireParam, charaInfo);
    engine::SceneObject* node = skill.AnimationNode();
    animationParam =
        node ? node->GetComponentInChildren<SkillGavra01AnimationParam>(true) : nullptr;
    // Reset first, so that an animation without a centre transform leaves the default point rather
    // than one from an earlier Init.
    centerPos = {};
    if (animationParam && animationParam->CenterTrans()) {
        const engine::Vec3 at = animationParam->CenterTrans()->GetTransform().Position();
        centerPos = {at.x, at.y};
    }
}

void SkillActionGavra01::Prepare(Blocks::BlockManager& blockManager) {
    SkillActionChange::Prepare(blockManager);
    for (int i = 0; i < SectorNum; ++i) {
        const auto sector = static_cast<ESector>(i);
        // Drawn inside the loop, so each sector gets its own value, and drawn even when there are
        // no number displays to show it on.
        sizes[index(sector)] = clampCount(changeParam().GetChangeSize());
        if (!animationParam) {
            continue;
        }
        for (auto* number :
             {animationParam->SizeUpNum(sector), animationParam->SizeUpNumEffect(sector)}) {
            if (number) {
                number->SetValue(sizes[index(sector)], true);
                number->UpdateDisp(sizes[index(sector)]);
            }
        }
    }
    // Drops the block pointers of the previous use; otherwise BeforeEndAction would process those
    // blocks again.
    for (Blocks::BlockList& list : blocks) {
        list.Clear();
    }
}

void SkillActionGavra01::SelectBlockAction(Blocks::BlockManager& blockManager, BlockObject& block,
                                           int animationTargetIndex) {
    SkillActionChange::SelectBlockAction(blockManager, block, animationTargetIndex);
    skill->SetSkillBaseSortingOrder(block, blockSelectSortingOrder);
    if (const SectorLook* look = lookOf(block.Pos() - centerPos)) {
        blocks[index(look->sector)].Add(&block);
        block.SetAnimeState(look->anime);
    }
}

// The reserve character is not drawn: a kind that needs it leaves the characters as they are.
void SkillActionGavra01::BeforeEndAction(SkillActionPlay& play) {
    if (changeList.Count() == 0) {
        return;
    }
    for (int i = 0; i < SectorNum; ++i) {
        const auto sector = static_cast<ESector>(i);
        // changeSize is one inherited field shared by all sectors, so it must be loaded before
        // procChange handles this sector's blocks.
        changeSize = sizes[index(sector)];
        for (BlockObject* block : blocks[index(sector)].List()) {
            procChange(play.Board(), *block);
            // Undoes the sorting order and the bright or dark pose given in SelectBlockAction.
            skill->SetSkillBaseSortingOrder(*block, GameSortingOrder::InvalidOrder);
            block->SetAnimeState(EBlockAnime::Idle);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
