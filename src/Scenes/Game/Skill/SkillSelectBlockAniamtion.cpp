/*
 * Picks blocks by their distance from the animation's moving targets, frame by frame while the
 * animation plays. Prepare reads the radii for the move and fits the visible effect to them, so it
 * has to run before Select. Select then tests the blocks against each active target, either within
 * one radius or within a ring between two, and passes the hits to the action. Announcing targets
 * is a separate step, paced by the base class's targetIndex.
 */
#include "Scenes/Game/Skill/SkillSelectBlockAniamtion.h"

#include <algorithm>
#include <cmath>

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using ETrackType = SkillSelectParamBlockAnimation::ETrackType;

namespace {

// The first node named `name` at or below `node`, in hierarchy order.
engine::SceneObject* FindNamed(engine::SceneObject* node, std::string_view name) {
    // Lets Init pass on an absent animation node; the result is then null and Prepare skips the
    // scaling.
    if (!node) {
        return nullptr;
    }
    if (node->Name() == name) {
        return node;
    }
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        if (engine::SceneObject* found = FindNamed(node->Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void ScaleY(engine::SceneObject& node, float min, float max, float t) {
    engine::Transform& trans = node.GetTransform();
    engine::Vec3 scale = trans.LocalScale();
    // Clamping t keeps the scale within its bounds: with min 1 and max 3, t = 0.5 gives 2 and t =
    // 1.5 still gives 3.
    scale.y = min + (max - min) * std::clamp(t, 0.0f, 1.0f);
    trans.SetLocalScale(scale);
}

}  // namespace

const SkillSelectParamBlockAnimation* SkillSelectBlockAniamtion::record() const {
    return RecordAs<SkillSelectParamBlockAnimation>(param->SelectParam());
}

void SkillSelectBlockAniamtion::Init(SkillSelectHost& skill,
                                     const MainSkillParam::SkillGameParam& param) {
    SkillSelectBlockBase::Init(skill, param);
    scaleTrans = FindNamed(skill.AnimationNode(), "fx_Attack_Cut01");
}

void SkillSelectBlockAniamtion::Prepare(Blocks::BlockManager& blockManager) {
    SkillSelectBlockBase::Prepare(blockManager);
    const auto* p = record();
    selectRadius = p ? p->GetSelectRadius() : 0.0f;
    unSelectRadius = p ? p->GetUnSelectRadius() : 0.0f;
    // Without a record of this kind the radii are 0 and the vertical case applies, which sets the
    // node to its minimum scale.
    switch (p ? p->trackType : ETrackType::Vertical) {
        case ETrackType::Vertical:
            if (engine::SceneObject* node = scaleTrans.Get()) {
                ScaleY(*node, verticalScaleTransMin, verticalScaleTransMax,
                       selectRadius / verticalRadiusMax);
            }
            break;
        case ETrackType::Horizontal:
            if (engine::SceneObject* node = scaleTrans.Get()) {
                ScaleY(*node, horizonScaleTransMin, horizonScaleTransMax,
                       selectRadius / horizonRadiusMax);
            }
            break;
        case ETrackType::Circle:
            if (Blocks::BlockObject* center = blockManager.CenterBlock()) {
                const engine::Vec2 at = center->Pos();
                if (engine::SceneObject* effect = skill->PlayEffect(1, {at.x, at.y, 0.0f})) {
                    // Unlike the two track scales above, this one grows with the radius without an
                    // upper bound.
                    const float s = selectRadius * circleScaleTransRate;
                    effect->GetTransform().SetLocalScale({s, s, s});
                }
            }
            break;
    }
}

void SkillSelectBlockAniamtion::Select(Blocks::BlockManager& blockManager,
                                       Blocks::BlockList& blockList,
                                       SkillSelectReceiver& skillAction) {
    const bool checkAdjacent = record() && record()->isSelectCheckAdjacentDistance;
    // Blocks that actions append during this call lie beyond n and are first looked at in the next
    // call. The size test in the loop covers a list that gets shorter.
    const std::size_t n = blockList.List().size();
    const auto& targets = skill->Targets();
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const engine::SceneObject* target = targets[t].Get();
        if (!target || !target->ActiveInHierarchy()) {
            continue;
        }
        const engine::Transform& trans = target->GetTransform();
        // The target's own x scale multiplies the radii, so an animation that scales the target
        // changes its reach from frame to frame. Scales of parent nodes are not counted, although
        // the position is a world position.
        const float s = trans.LocalScale().x;
        const engine::Vec3 world = trans.Position();
        const engine::Vec2 at{world.x, world.y};
        for (std::size_t i = 0; i < n && i < blockList.List().size(); ++i) {
            Blocks::BlockObject* block = blockList.List()[i];
            // Asked afresh for every target, so a block changed by an earlier target's action is
            // judged by its new state.
            if (!checkSelectBlock(*block)) {
                continue;
            }
            const float adjacent = checkAdjacent ? block->AdjacentDistance() : 0.0f;
            // An inner radius above 0 turns the disc into a ring. With radii 10 and 6, s = 0.5 and
            // an adjacent distance of 1, outer is 5 + 1 = 6 and inner is |1 - 3| = 2; without the
            // adjacency check they are 5 and 3.
            if (unSelectRadius > 0.0f) {
                const float outer = selectRadius * s + adjacent;
                float inner = unSelectRadius * s;
                if (checkAdjacent) {
                    inner = std::abs(adjacent - inner);
                }
                if (block->CheckDistance(at, inner) || !block->CheckDistance(at, outer)) {
                    continue;
                }
                // The action gets the target's zero-based position here, whereas OnTargetActive
                // below gets the already advanced index, 1 for the first target.
                skillAction.SelectBlockAction(blockManager, *block, static_cast<int>(t));
                const engine::Vec2 p = block->Pos();
                skill->PlayEffect(0, {p.x, p.y, 0.0f});
            } else if (block->CheckDistance(at, selectRadius * s + adjacent)) {
                skillAction.SelectBlockAction(blockManager, *block, static_cast<int>(t));
            }
        }
    }
    // At most one target is announced per call. If two switch on in the same frame, both can pick
    // blocks at once, but the second is announced a call later.
    if (checkTargetActive()) {
        skillAction.OnTargetActive(blockManager, targetIndex);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
