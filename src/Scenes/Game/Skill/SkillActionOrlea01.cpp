/*
 * Divides the blocks round the center block into three sectors and gives each sector one drawn
 * character. Prepare fixes the centre and resets the state, SelectBlockAction gathers the picked
 * blocks, and the animation events sort them into sectors and create new ones. BeforeEndAction
 * then sorts in the new blocks and changes the characters. The board pointer saved in Prepare
 * serves the later steps that are not handed a board.
 */
#include "Scenes/Game/Skill/SkillActionOrlea01.h"

#include <algorithm>
#include <cmath>

#include "Common/Extensions/CollectionExtensions.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Skill/SkillSectorAngle.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

namespace {

// Angles are taken against this left-pointing vector, so an offset straight to the left measures 0
// and lies in the middle of a gap.
constexpr engine::Vec2 BaseVector{-1.0f, 0.0f};
constexpr GameSortingOrder SkillBlockSortingOrder = GameSortingOrder::SkillCommonBlock01;

}  // namespace

// The gaps are centred on 0, 120 and -120 degrees. With a half gap of 30, sector 0 covers 30 up to
// but not including 90, sector 1 lies strictly between -90 and -30, and sector 2 starts at 150 on
// either side. An angle of 100 matches no test and gives -1.
int SkillActionOrlea01::SectorOf(engine::Vec2 offset, float splitAngleHalf) {
    const float a = SignedAngle(offset, BaseVector);
    const float h = splitAngleHalf;
    if (h <= a && a < 120.0f - h) {
        return 0;
    }
    if (-(120.0f - h) < a && a < -h) {
        return 1;
    }
    // This sector straddles the jump from 180 to -180, so the absolute value joins its two halves
    // in one test.
    if (std::abs(a) >= 120.0f + h) {
        return 2;
    }
    return -1;
}

void SkillActionOrlea01::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                              const SkillRequireParam* requireParam,
                              const GameCharaInfo* charaInfo) {
    SkillActionChange::Init(skill, param, requireParam, charaInfo);
    // Three sectors and three gaps fill the circle, so one gap is 120 minus splitAngle. A
    // splitAngle of 60 leaves gaps of 60 and stores 30; 120 leaves no gap and stores 0.
    splitAngleHalf = (120.0f - record<SkillActionParamChangeReplenish>().splitAngle) * 0.5f;
}

void SkillActionOrlea01::Prepare(Blocks::BlockManager& blockManager) {
    SkillActionChange::Prepare(blockManager);
    const BlockObject* center = blockManager.CenterBlock();
    // Without a center block a default Vec2 serves as the centre. The position is copied here, so
    // later movement of that block does not shift the sectors.
    centerPos = center ? center->Pos() : engine::Vec2{};
    for (Blocks::BlockList& list : sectors) {
        list.Clear();
    }
    newAdded.Clear();
    // BeforeEndAction appends to this list and reads its first three entries, so characters left
    // from an earlier use would be picked up again.
    changeTargets.clear();
    const auto& replenish = record<SkillActionParamChangeReplenish>();
    replenishBlockNum = clampCount(replenish.replenishBlocNum);
    replenishBlockSize = replenish.replenishBlockSize;
    this->blockManager = &blockManager;
}

// Only collects the block; its sector is decided later, from where it stands at the split event.
void SkillActionOrlea01::SelectBlockAction(Blocks::BlockManager&, BlockObject& block, int) {
    changeList.Add(&block);
    block.SetFlag(BlockObject::EFlags::SkillImpact);
}

void SkillActionOrlea01::MovieEndAction(SkillActionPlay& play) {
    play.Board().SetBlockSleep(false);
}

// Two reserved ids set the drawing order and split the picked blocks; every other index brings a
// batch of new blocks. The split has to come before indexes 0 to 2, or the sector they select is
// still empty.
void SkillActionOrlea01::SkillAnimationEvent(int index) {
    if (!blockManager) {
        return;
    }
    if (index == ShowBlocksSkillEventId) {
        setBlocksSortingOrder(SkillBlockSortingOrder);
    } else if (index == SplitBlocksSkillEventId) {
        for (BlockObject* block : changeList.List()) {
            distribute(*block);
        }
    } else {
        replenishBlocks(index);
    }
}

void SkillActionOrlea01::replenishBlocks(int index) {
    for (int i = 0; i < replenishBlockNum; ++i) {
        const int charaIndex = blockManager->GetCharaIndexRand();
        BlockObject* block = blockManager->CreateCharaBlock(0, charaIndex, replenishBlockSize);
        // A failed creation is skipped and not retried, so a batch can be smaller than
        // replenishBlockNum.
        if (!block) {
            continue;
        }
        skill->SetSkillBaseSortingOrder(*block, SkillBlockSortingOrder);
        newAdded.Add(block);
    }
    // Selects the picked blocks of this sector only, since new blocks do not enter the sectors
    // until BeforeEndAction. An index outside 0 to 2 still creates its batch but selects nothing.
    if (index >= 0 && index < SectorNum) {
        for (BlockObject* block : sectors[static_cast<std::size_t>(index)].List()) {
            skill->SelectSkillTarget(*block, true);
        }
    }
}

void SkillActionOrlea01::distribute(BlockObject& block) {
    const int sector = SectorOf(block.Pos() - centerPos, splitAngleHalf);
    if (sector >= 0) {
        sectors[static_cast<std::size_t>(sector)].Add(&block);
    }
}

void SkillActionOrlea01::BeforeEndAction(SkillActionPlay&) {
    // With no picked blocks nothing is changed, and the new blocks keep the characters they were
    // created with.
    if (changeList.Count() == 0) {
        return;
    }
    for (int i = 0; i < SectorNum; ++i) {
        // Pushed one at a time because each draw looks through the characters already in the list
        // to avoid a repeat.
        changeTargets.push_back(getCharaIndexRand());
    }
    Zavel::Common::Extensions::Shuffle(changeTargets);
    // New blocks are placed by their position now, not by where they were created.
    for (BlockObject* block : newAdded.List()) {
        distribute(*block);
    }
    for (int i = 0; i < SectorNum; ++i) {
        changeBlocks(sectors[static_cast<std::size_t>(i)],
                     changeTargets[static_cast<std::size_t>(i)]);
    }
}

// With fewer refill characters than sectors the last draw is taken even if it repeats.
int SkillActionOrlea01::getCharaIndexRand() {
    int charaIndex = -1;
    // Stops at the first character not drawn yet: with 4 and 7 already in the list, draws of 7, 4
    // and 2 return 2.
    for (int draw = 0; draw < GetCharaIndexRandRetryTimes; ++draw) {
        charaIndex = blockManager->GetCharaIndexRand();
        if (std::find(changeTargets.begin(), changeTargets.end(), charaIndex) ==
            changeTargets.end()) {
            break;
        }
    }
    return charaIndex;
}

void SkillActionOrlea01::changeBlocks(const Blocks::BlockList& list, int changeTargetId) {
    const auto& replenish = record<SkillActionParamChangeReplenish>();
    for (BlockObject* block : list.List()) {
        auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(block);
        // Blocks that are not character blocks fail the cast and keep what they are, but still get
        // the update state and, for index 0, the gauge ratios.
        if (changeTargetId != -1 && chara) {
            blockManager->ChangeCharaBlockImmediate(*chara, changeTargetId,
                                                    GameSortingOrder::InvalidOrder);
        }
        block->SetUpdateState(true);
        if (changeTargetId == 0) {
            block->SkillGaugeUpRatioDelete().Set(replenish.skillGaugeUpRatioDelete);
            block->SkillGaugeUpRatioChain().Set(replenish.skillGaugeUpRatioChain);
        }
    }
    // Replaces the order set by the show event on the whole board, gap blocks included. It runs
    // once per sector, even for an empty one.
    setBlocksSortingOrder(GameSortingOrder::InvalidOrder);
}

void SkillActionOrlea01::setBlocksSortingOrder(GameSortingOrder order) {
    for (BlockObject* block : blockManager->GetBlockList().List()) {
        skill->SetSkillBaseSortingOrder(*block, order);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
