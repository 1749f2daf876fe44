/*
 * Puts one look on all the displays of a donut, and re-points the component's references when it
 * is cloned.
 */
#include "Scenes/Game/Skill/SkillWenra02AnimationParam.h"

#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Game::Skill {

void SkillWenra02AnimationParam::DonutEffectInfo::SetRenderInfo(
    const DonutEffectRenderInfo& look) const {
    // Displays are optional: an empty reference is skipped and the rest still take the look.
    if (auto* donut = donutRenderer.Get()) {
        donut->SetSprite(look.donutSprite);
    }
    for (const auto& tail : donutTailRenderers) {
        if (tail) {
            tail->SetSprite(look.donutTailSprite);
        }
    }
    if (auto* trail = trailRenderer.Get()) {
        trail->SetColors(look.trailStartColor, look.trailEndColor);
    }
    for (const auto& bound : effectRenderers) {
        if (bound) {
            bound->SetSprite(look.boundSprite);
        }
    }
}

void SkillWenra02AnimationParam::OnCloned(const engine::CloneMap& map) {
    // Walked by reference so that the remapped values land in the members themselves. The looks
    // hold only sprites and colours, no component references, so they are left alone.
    for (DonutEffectInfo& donut : donuts) {
        donut.donutRenderer = map.Remap(donut.donutRenderer);
        for (auto& tail : donut.donutTailRenderers) {
            tail = map.Remap(tail);
        }
        donut.trailRenderer = map.Remap(donut.trailRenderer);
        for (auto& bound : donut.effectRenderers) {
            bound = map.Remap(bound);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
