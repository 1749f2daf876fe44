#pragma once

#include "Scenes/Game/UI/ClearTarget/IClearTarget.h"
#include "Scenes/Game/UI/PartFinder.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI::ClearTarget {

// The pictures of the boss form, below the panel's "Boss" object.
struct BossParts {
    void Bind(const PartFinder& finder);

    engine::Ref<engine::Image> imageBase;
    engine::Ref<engine::Image> gaugeBase;
    engine::Ref<engine::Image> gauge;
    engine::Ref<engine::Image> icon;
};

// A gauge of how much of the boss is beaten, with the boss block's picture.
class ClearTargetBoss : public IClearTarget {
public:
    explicit ClearTargetBoss(BossParts partsValue) : parts(std::move(partsValue)) {}

    void Init(const GameParam& gameParam, engine::Color charaColor,
              engine::Color fadeColorValue) override;
    // Full once the shown progress reaches the norm, whatever the norm.
    void SetProgress(const GameMission& mainMission) override;
    void SetFadeSkill(bool isFade) override;
    engine::Vec3 GaugePos() const;

protected:
    virtual engine::SpritePtr GetSprite(const GameParam& gameParam) const;

private:
    BossParts parts;
    engine::Color fadeColor = engine::Color::White();
};

// The boss form with the picture of the mid-boss character's blocks.
class ClearTargetMidBoss : public ClearTargetBoss {
public:
    using ClearTargetBoss::ClearTargetBoss;

protected:
    engine::SpritePtr GetSprite(const GameParam& gameParam) const override;
};

}  // namespace Zavel::Scenes::Game::UI::ClearTarget
