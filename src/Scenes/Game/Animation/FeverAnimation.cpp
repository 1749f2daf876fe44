/*
 * Collects the particle systems once, on the template, assigns drawing orders by renderer index in
 * Init, and holds the particles along with the animator on a pause. OnCloned points the collected
 * references at the copy's own particles, so a copy needs no search of its own.
 */
#include "Scenes/Game/Animation/FeverAnimation.h"

#include <array>

#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Game::Animation {

void FeverAnimation::InitTemplateProperty() {
    StateMachineAnimation::InitTemplateProperty();
    particles = CollectParticles(Owner());
}

void FeverAnimation::Init() {
    StateMachineAnimation::Init();
    using O = GameSortingOrder;
    // A place in this list is a renderer index, so it depends on the order in which the template
    // creates its sprites: 1 and 2 are the glows, 3 and 4 their edge lines, 5 the ripple.
    constexpr std::array<O, 6> orders{O::FeverAnimationStar,
                                      O::FeverAnimationHeaderFooterBlend,
                                      O::FeverAnimationHeaderFooterBlend,
                                      O::FeverAnimationHeaderFooterAdd,
                                      O::FeverAnimationHeaderFooterAdd,
                                      O::FeverAnimationRipple};
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (engine::Component* renderer = RendererAt(static_cast<int>(i))) {
            SetRendererSortingOrder(*renderer, static_cast<int>(orders[i]));
        }
    }
}

void FeverAnimation::Pause(bool pause) {
    StateMachineAnimation::Pause(pause);
    PauseParticles(particles, Owner(), pause);
}

void FeverAnimation::OnCloned(const engine::CloneMap& map) {
    StateMachineAnimation::OnCloned(map);
    for (auto& particle : particles) {
        particle = map.Remap(particle);
    }
}

}  // namespace Zavel::Scenes::Game::Animation
