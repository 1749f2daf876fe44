#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/effects/trail_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::Skill {

// The authored settings of one character's animation: the displays of each animated donut and
// the looks a donut takes, one per action it may carry.
class SkillWenra02AnimationParam : public engine::Component {
public:
    // One look of a donut; its trail's look is its pair of colours.
    struct DonutEffectRenderInfo {
        engine::SpritePtr donutSprite;
        engine::SpritePtr donutTailSprite;
        engine::Color trailStartColor;
        engine::Color trailEndColor;
        engine::SpritePtr boundSprite;
    };
    // The displays of one donut.
    struct DonutEffectInfo {
        engine::Ref<engine::SpriteRenderer> donutRenderer;
        std::vector<engine::Ref<engine::SpriteRenderer>> donutTailRenderers;
        engine::Ref<engine::TrailRenderer> trailRenderer;
        std::vector<engine::Ref<engine::SpriteRenderer>> effectRenderers;

        void SetRenderInfo(const DonutEffectRenderInfo& look) const;
    };

    const std::vector<DonutEffectRenderInfo>& DonutEffectRenderInfos() const { return looks; }
    const std::vector<DonutEffectInfo>& DonutEffectInfos() const { return donuts; }
    // Template data.
    void SetDonuts(std::vector<DonutEffectRenderInfo> renderInfos,
                   std::vector<DonutEffectInfo> effectInfos) {
        looks = std::move(renderInfos);
        donuts = std::move(effectInfos);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<DonutEffectRenderInfo> looks;
    std::vector<DonutEffectInfo> donuts;
};

}  // namespace Zavel::Scenes::Game::Skill
