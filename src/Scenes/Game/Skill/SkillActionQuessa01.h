#pragma once

#include <vector>

#include "Scenes/Game/Skill/SkillActionBase.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Skill {

// Throws every received block on a parabola into the board's origin, where the first of them
// swallows the others and is thrown out again with their total size; the swallowed blocks leave
// the board without score.
class SkillActionQuessa01 : public SkillActionBase {
public:
    static constexpr float EntryDeg = 80.0f;
    static constexpr float ParabolaTime = 0.5f;
    static constexpr engine::Vec3 ExitPos{2.0f, 0.0f, 0.0f};
    static constexpr float ExitDeg = 60.0f;

    // One block's flight in board coordinates: it leaves with the slope of its launch angle and
    // passes through the end point.
    class MoveParabola {
    public:
        void Init(Blocks::BlockObject* block, engine::Vec3 end, float degrees, float time);
        void UpdateMove(float dt);
        Blocks::BlockObject* Block() const { return block.Get(); }
        bool IsEndTime() const { return timer >= time; }

    private:
        engine::Ref<Blocks::BlockObject> block;
        engine::Vec3 stPos;
        engine::Vec3 target;
        float rad = 0.0f;
        float timer = 0.0f;
        float time = 0.0f;
    };

    // The launch angle in degrees of a block at `position` aimed at the origin.
    static float LaunchAngle(engine::Vec2 position);

    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Final() override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void UpdateAction(SkillActionPlay& play, float dt) override;
    void BeforeEndAction(SkillActionPlay& play) override;
    void EndAction(SkillActionPlay& play) override;

    Blocks::BlockObject* BaseBlock() const { return baseBlock.Get(); }

private:
    engine::Ref<Blocks::BlockObject> baseBlock;
    std::vector<MoveParabola> moveList;
    std::size_t entryBegin = 0;  // flights before it have left the list in use
    std::size_t entryCount = 0;  // flights in use this activation: moveList[0, entryCount)
    MoveParabola exitMove;
    engine::Ref<Effect::EffectObject> effect;
};

}  // namespace Zavel::Scenes::Game::Skill
