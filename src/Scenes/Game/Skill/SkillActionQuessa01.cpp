/*
 * Each received block gets a flight in moveList. The first also becomes the base and stays out of
 * the player's select list, which the others join. UpdateAction moves the flights by time, with
 * colliders off. BeforeEndAction adds up the sizes, hides the swallowed blocks and starts the
 * base's flight out; EndAction turns the base's collider on again and marks the swallowed blocks
 * dead. Prepare must come first, since it forgets the former base and sets the flight counts to
 * zero.
 */
#include "Scenes/Game/Skill/SkillActionQuessa01.h"

#include <algorithm>
#include <cmath>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Effect/EffectObject.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

namespace {

constexpr float DegToRad = 0.017453292f;
constexpr int EntryEffectId = 0;

}  // namespace

void SkillActionQuessa01::MoveParabola::Init(BlockObject* block, engine::Vec3 end, float degrees,
                                             float time) {
    this->block = block;
    timer = 0.0f;
    this->time = time;
    if (!block) {
        stPos = {};
        target = end;
        rad = 0.0f;
        return;
    }
    stPos = block->Owner().GetTransform().LocalPosition();
    target = end - stPos;
    rad = std::tan(degrees * DegToRad);
}

// A block straight above or below its end point has no curve through it: it moves straight.
void SkillActionQuessa01::MoveParabola::UpdateMove(float dt) {
    BlockObject* moving = block.Get();
    if (!moving) {
        return;
    }
    timer += dt;
    // A time of 0 lands at once; otherwise t stops at 1, so a long frame can't overshoot the end
    // point.
    const float t = time > 0.0f ? std::min(timer / time, 1.0f) : 1.0f;
    float x = 0.0f;
    float y = t * target.y;
    if (target.x != 0.0f) {
        x = t * target.x;
        // k bends the line y = rad * x so that it meets target.y at target.x. From the origin to
        // (2, 0) at 60 degrees, rad is about 1.73 and k about -0.87, so halfway, at x = 1, the
        // block is about 0.87 high.
        const float k = (target.y - rad * target.x) / (target.x * target.x);
        y = rad * x + k * x * x;
    }
    moving->Owner().GetTransform().SetLocalPosition({stPos.x + x, stPos.y + y, 0.0f});
}

// Left of the origin the angle is at least 80: from (-1, -1) the aim is 45, so 80 is used.
// Elsewhere it is at most 100: from (1, -1) the aim of 135 becomes 100, while (0.1, -2) keeps its
// aim of about 93.
float SkillActionQuessa01::LaunchAngle(engine::Vec2 position) {
    const float aim = std::atan2(-position.y, -position.x) / DegToRad;
    if (position.x < 0.0f) {
        return aim >= EntryDeg ? aim + 1.0f : EntryDeg;
    }
    const float steepest = 180.0f - EntryDeg;
    return aim > 0.0f && aim < steepest ? aim : steepest;
}

void SkillActionQuessa01::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                               const SkillRequireParam* requireParam,
                               const GameCharaInfo* charaInfo) {
    SkillActionBase::Init(skill, param, requireParam, charaInfo);
    moveList.clear();
    exitMove = {};
}

void SkillActionQuessa01::Final() {
    moveList.clear();
    entryBegin = entryCount = 0;
    exitMove = {};
    effect = nullptr;
}

void SkillActionQuessa01::Prepare(BlockManager&) {
    baseBlock = nullptr;
    entryBegin = entryCount = 0;
    // With a time of 0 this flight counts as ended, so UpdateAction leaves it alone until
    // BeforeEndAction sets it up.
    exitMove.Init(nullptr, {}, 0.0f, 0.0f);
}

void SkillActionQuessa01::SelectBlockAction(BlockManager& blockManager, BlockObject& block, int) {
    if (!baseBlock) {
        baseBlock = &block;
        effect = skill->CreateEffect(EntryEffectId, {0.0f, 0.0f, 0.0f}, nullptr);
    } else {
        blockManager.SelectBlock(ESelecter::Player, &block, BlockManager::EChain::Next, false);
        skill->SetSkillBaseSortingOrder(block, blockSelectSortingOrder);
    }
    // Entries of earlier activations are reused; the list grows only when they run out.
    if (moveList.size() <= entryCount) {
        moveList.emplace_back();
    }
    moveList[entryCount++].Init(&block, {}, LaunchAngle(block.Pos()), ParabolaTime);
    block.Physics().SetColliderEnable(false);
    block.Physics().SetSleep(true);
    selectBlock(block, true);
}

void SkillActionQuessa01::UpdateAction(SkillActionPlay&, float dt) {
    for (std::size_t i = entryBegin; i < entryCount; ++i) {
        if (!moveList[i].IsEndTime()) {
            moveList[i].UpdateMove(dt);
        }
    }
    if (!exitMove.IsEndTime()) {
        exitMove.UpdateMove(dt);
    }
}

void SkillActionQuessa01::BeforeEndAction(SkillActionPlay& play) {
    // The base block no longer flies in: it is thrown out below.
    entryBegin = std::min<std::size_t>(1, entryCount);
    BlockObject* base = baseBlock.Get();
    if (!base) {
        return;
    }
    BlockManager& blockManager = play.Board();
    const Blocks::BlockList& swallowed = blockManager.GetSelectList(ESelecter::Player);
    // The base is not in the select list, so its size is added here: a base of 2 with swallowed
    // blocks of 3 and 1 makes 6.
    const int size = swallowed.CalcSize() + base->Size();
    if (auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(base)) {
        chara->ChangeSizeSkill(size, false);
    } else {
        base->SetSize(size, BlockObject::EDispSize::Set, false);
    }
    blockManager.ChangeCharaBlock(*base, base->CharaIndex());
    base->Sprite().SetEnable(true);
    exitMove.Init(base, ExitPos, ExitDeg, ParabolaTime);
    if (Effect::EffectObject* shown = effect.Get()) {
        shown->ForceEnd();
    }
    effect = nullptr;
    for (BlockObject* block : swallowed.List()) {
        if (block != base) {
            block->Sprite().SetEnable(false);
        }
    }
}

void SkillActionQuessa01::EndAction(SkillActionPlay& play) {
    entryBegin = entryCount = 0;
    BlockManager& blockManager = play.Board();
    if (BlockObject* base = baseBlock.Get()) {
        selectBlock(*base, false);
        base->Physics().SetColliderEnable(true);
        // Its size again, shown as a size it got.
        base->SetSize(base->Size(), BlockObject::EDispSize::Set, false);
    }
    // Marked before the list is cleared, because the swallowed blocks are reached through it.
    for (BlockObject* block : blockManager.GetSelectList(ESelecter::Player).List()) {
        block->SetFlag(BlockObject::EFlags::Dead);
    }
    blockManager.ClearSelectList(ESelecter::Player);
}

}  // namespace Zavel::Scenes::Game::Skill
