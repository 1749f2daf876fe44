/*
 * Lets a test run a selection strategy alone and look at what it decided. The fixture plays both
 * partners of the strategy: as host it supplies targets, limits and the character index, and as
 * receiver it records each block, transform and target it is given. A test adds targets and calls
 * Use once, then switches targets on and calls Frame as often as it needs, and reads the recorded
 * lists. The board comes from BoardFixture with a fixed seed and a null physics driver.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillParamUtility.h"
#include "Scenes/Game/Skill/SkillSelectBase.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Skill {

// A skill around a strategy on the tiny board: animation targets the test switches on, effects
// and selections written down. The action marks what it receives as taken by a skill, as the
// real actions do.
class SkillSelectFixture : public Blocks::BoardFixture,
                           public SkillSelectHost,
                           public SkillSelectReceiver {
protected:
    explicit SkillSelectFixture(EGenerator generatorKind = EGenerator::StandIn)
        : BoardFixture(engine::MakeNullPhysicsDriver(), kSeed, generatorKind) {}

    // The JSON goes through the real conversion, so a faulty text throws here before the strategy
    // is set up. The param is a member and so outlives this call; the delete action in it is only
    // a filler, as the fixture itself receives the selection.
    void Use(SkillSelectBase& strategy, SkillSelect kind, const std::string& json) {
        param.Init(100, kind, SkillParamUtility::convertFromSelectParam(kind, json),
                   SkillAction::Delete, SkillActionParamDelete{});
        strategy.Init(*this, param);
    }
    engine::SceneObject* AddTarget(engine::Vec2 at, float scale = 1.0f) {
        auto* target = engine::SceneObject::Create("skill_target" + std::to_string(targets.size()));
        target->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        target->GetTransform().SetLocalScale({scale, scale, 1.0f});
        // Starts switched off, so that the test decides through SwitchOn in which frame the target
        // appears. The position in targets is the index used there.
        target->SetActive(false);
        targets.emplace_back(target);
        return target;
    }
    void SwitchOn(std::size_t target) { targets[target].Get()->SetActive(true); }
    // Makes a single Select call and advances neither the board nor the engine, so time passes
    // only if the test steps it.
    void Frame(SkillSelectBase& strategy) { strategy.Select(*board, board->GetBlockList(), *this); }
    // The names of the laid blocks the action received, in order.
    std::vector<std::string> Selected() const {
        std::vector<std::string> names;
        for (const auto& [block, target] : picks) {
            // A block picked by target 2 reads as its id followed by "@2"; a negative index means
            // no target and leaves the id bare.
            names.push_back(Id(block) + (target >= 0 ? "@" + std::to_string(target) : ""));
        }
        return names;
    }

    const std::vector<engine::Ref<engine::SceneObject>>& Targets() const override {
        return targets;
    }
    int CharaIndex() const override { return charaIndex; }
    engine::SceneObject* AnimationNode() const override { return nullptr; }
    engine::SceneObject* PlayEffect(int number, engine::Vec3) override {
        // A number seen for the first time starts at 0 in the map, so the entry counts how often
        // the effect was played. The strategy gets null back, since no effect object exists.
        ++effects[number];
        return nullptr;
    }
    int BlockLimit() const override { return blockLimit; }
    void SelectSkillTarget(Blocks::BlockObject& block) override {
        skillTargets.push_back(Id(&block));
    }

    void SelectBlockAction(Blocks::BlockManager&, Blocks::BlockObject& block,
                           int animationTargetIndex) override {
        block.SetFlag(Blocks::BlockObject::EFlags::SkillImpact);
        picks.emplace_back(&block, animationTargetIndex);
    }
    void SelectTransAction(Blocks::BlockManager&, engine::Transform& trans) override {
        transActions.push_back(trans.Owner().Name());
    }
    void OnTargetActive(Blocks::BlockManager&, int targetIndex) override {
        targetActives.push_back(targetIndex);
    }

    MainSkillParam::SkillGameParam param;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    int charaIndex = 0;
    int blockLimit = 100;
    std::map<int, int> effects;
    // Holds raw pointers whose names are looked up only in Selected, so the blocks must still
    // exist then; skillTargets stores the names at once and has no such limit.
    std::vector<std::pair<const Blocks::BlockObject*, int>> picks;
    std::vector<std::string> skillTargets;
    std::vector<std::string> transActions;
    std::vector<int> targetActives;
};

}  // namespace Zavel::Scenes::Game::Skill
