/*
 * Changes the selected blocks and throws their neighbours outward before deleting them. Prepare
 * stops the physics of the board's blocks, and selected blocks get a lasting effect.
 * BeforeEndAction swaps those effects for throw effects, fills deleteList with the neighbours and
 * runs the change; UpdateAction moves the entries frame by frame, and EndAction deletes their
 * blocks and restarts the physics. EndAction empties the entries of deleteList rather than erasing
 * them, so their slots can serve again.
 */
#include "Scenes/Game/Skill/SkillActionIlvy01.h"

#include <algorithm>
#include <limits>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Effect/EffectObject.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

namespace {

constexpr int SelectEffectId = 0;
constexpr int ThrowEffectId = 1;
constexpr float Pi = 3.1415927f;

}  // namespace

// Keeps the start position, because Update computes each position from it rather than adding
// steps.
void SkillActionIlvy01::DeleteBlock::Init(BlockObject& block, engine::Vec2 direction) {
    this->block = &block;
    initPos = block.Owner().GetTransform().LocalPosition();
    moveVec = direction * MoveDist;
    timer = 0.0f;
}

void SkillActionIlvy01::DeleteBlock::Update(SkillActionHost& skill, float dt) {
    BlockObject* flying = block.Get();
    if (!flying) {
        return;
    }
    timer += dt;
    skill.SelectSkillTarget(*flying, true);
    const float t = std::min(1.0f, timer / MoveTime);
    // t(2 - t) starts fast and levels off at 1. At a timer of 0.175, t is 0.5, so reach is 0.75π
    // and the block is about 4.7 units out, of about 6.3 at the end.
    const float reach = t * (2.0f - t) * Pi;
    flying->Owner().GetTransform().SetLocalPosition(
        {initPos.x + moveVec.x * reach, initPos.y + moveVec.y * reach, initPos.z});
}

void SkillActionIlvy01::Final() {
    effectList.clear();
    deleteList.clear();
}

void SkillActionIlvy01::Prepare(BlockManager& blockManager) {
    SkillActionChange::Prepare(blockManager);
    effectList.clear();
    setSimulated(blockManager, false);
}

void SkillActionIlvy01::createSelectEffect(BlockObject& block) {
    const engine::Vec2 at = block.Pos();
    Effect::EffectObject* effect = skill->CreateEffect(SelectEffectId, {at.x, at.y, 0.0f}, &block);
    if (effect) {
        // The largest float keeps the effect alive until BeforeEndAction ends it with ForceEnd.
        effect->LifeTime(std::numeric_limits<float>::max());
        effectList.emplace_back(effect);
    }
}

void SkillActionIlvy01::UpdateAction(SkillActionPlay&, float dt) {
    for (DeleteBlock& entry : deleteList) {
        entry.Update(*skill, dt);
    }
}

void SkillActionIlvy01::BeforeEndAction(SkillActionPlay& play) {
    for (const auto& held : effectList) {
        if (Effect::EffectObject* effect = held.Get()) {
            effect->ForceEnd();
            skill->CreateEffect(ThrowEffectId, effect->Owner().GetTransform().LocalPosition(),
                                nullptr);
        }
    }
    effectList.clear();
    // The neighbours are gathered before change runs, so the distances are measured on the blocks
    // as they stood until then.
    for (const BlockObject* block : changeList.List()) {
        setDeleteBlock(play.Board(), *block);
    }
    change(play);
}

// The selected blocks carry SkillImpact and so are never thrown.
void SkillActionIlvy01::setDeleteBlock(BlockManager& blockManager, const BlockObject& block) {
    const auto target = record<SkillActionParamChangeDelete>().blockTarget;
    const engine::Vec2 at = block.Pos();
    for (BlockObject* other : blockManager.GetBlockList().List()) {
        if (other == &block || other->TestFlag(BlockObject::EFlags::SkillImpact) ||
            !Blocks::BlockEnum::CheckTargetBlock(target, other->BlockType()) ||
            !other->IsSelectOK()) {
            continue;
        }
        const engine::Vec2 away = other->Pos() - at;
        const float distance = away.Length();
        // The test is strict: with adjacent distances of 1.0 and 1.5, a block 2.4 away is thrown
        // and one 2.5 away stays.
        if (distance >= other->AdjacentDistance() + block.AdjacentDistance()) {
            continue;
        }
        if (DeleteBlock* entry = getDeleteBlock(*other)) {
            // Two blocks at one point have no direction between them: the thrown one stays.
            const engine::Vec2 direction =
                distance > 0.0f ? away * (1.0f / distance) : engine::Vec2{};
            entry->Init(*other, direction);
        }
    }
}

// Returns null for a block already listed, so the first changed block to reach it sets its
// direction. The scan runs on past a free slot because the block may sit further down. A later
// emplace_back can move the entries, so the returned pointer must be used at once.
SkillActionIlvy01::DeleteBlock* SkillActionIlvy01::getDeleteBlock(const BlockObject& block) {
    DeleteBlock* reuse = nullptr;
    for (DeleteBlock& entry : deleteList) {
        if (entry.Block() == &block) {
            return nullptr;
        }
        if (!reuse && !entry.Block()) {
            reuse = &entry;
        }
    }
    if (reuse) {
        return reuse;
    }
    return &deleteList.emplace_back();
}

void SkillActionIlvy01::EndAction(SkillActionPlay& play) {
    BlockManager& blockManager = play.Board();
    const auto& deleteRecord = record<SkillActionParamChangeDelete>();
    for (DeleteBlock& entry : deleteList) {
        if (BlockObject* block = entry.Block()) {
            addToPlayerList(blockManager, *block);
            block->ScoreType(deleteRecord.deleteScoreType);
        }
        // Frees the slot for getDeleteBlock and keeps Update from moving this block any further.
        entry.Final();
    }
    deletePlayerList(blockManager, deleteRecord.replenishBlockSize);
    setSimulated(blockManager, true);
    EndChange();
}

void SkillActionIlvy01::setSimulated(BlockManager& blockManager, bool simulated) {
    for (BlockObject* block : blockManager.GetBlockList().List()) {
        block->Physics().Simulated(simulated);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
