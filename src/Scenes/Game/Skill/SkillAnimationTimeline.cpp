/*
 * Plays a skill animation through a timeline player and keeps the state-machine animations that
 * its tracks drive. InitTemplateProperty collects the player, those animations and their targets;
 * OnCloned then points the copy's references at the copy's own objects, and Init gives its
 * animations their drawing order. Play, pause and the playing query all go to the one player.
 */
#include "Scenes/Game/Skill/SkillAnimationTimeline.h"

#include <algorithm>

#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

void SkillAnimationTimeline::Init(SkillAnimationOwner* owner, const std::string& imageId,
                                  const engine::SceneObject* movieAnimationTemplate,
                                  const SkillMovie::MovieData& movieData) {
    SkillAnimationBase::Init(owner, imageId, movieAnimationTemplate, movieData);
    // Runs after the base Init, since BaseOrder() is read here for each collected animation.
    for (auto& ref : stateMachineAnimations) {
        if (auto* animation = ref.Get()) {
            animation->SetSortingOrder(BaseOrder());
        }
    }
}

void SkillAnimationTimeline::InitTemplateProperty() {
    SkillAnimationBase::InitTemplateProperty();
    auto* player = Owner().GetComponent<engine::TimelinePlayer>();
    if (!player) {
        player = Owner().AddComponent<engine::TimelinePlayer>();
    }
    timelinePlayer = player;

    std::vector<Animation::StateMachineAnimation*> found;
    // Keeps each animation once and in the order met: one that sits on this object and is also
    // bound to a track is met twice but stored once.
    const auto add = [&found](Animation::StateMachineAnimation* animation) {
        if (animation && std::find(found.begin(), found.end(), animation) == found.end()) {
            found.push_back(animation);
        }
    };
    add(Owner().GetComponent<Animation::StateMachineAnimation>());
    for (engine::SceneObject* bound : player->Bindings()) {
        if (bound) {
            add(bound->GetComponent<Animation::StateMachineAnimation>());
        }
    }

    std::vector<engine::Ref<engine::SceneObject>> targets;
    // Emptied first, so a repeated call rebuilds the list instead of appending to it.
    stateMachineAnimations.clear();
    for (auto* animation : found) {
        stateMachineAnimations.emplace_back(animation);
        for (auto& target : FindSkillTargets(animation->Owner(), false)) {
            // Two animations may share a target; it is handed to the base only once.
            if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
                targets.push_back(target);
            }
        }
    }
    SetTargets(std::move(targets));
}

void SkillAnimationTimeline::setAnimationActive(bool active) {
    Owner().SetActive(active);
}

void SkillAnimationTimeline::playAnimation() {
    // The object is activated before Play because SkillBase keeps the copy inactive until its
    // move.
    Owner().SetActive(true);
    if (auto* player = timelinePlayer.Get()) {
        player->Play();
    }
}

void SkillAnimationTimeline::pauseAnimation(bool pause) {
    if (auto* player = timelinePlayer.Get()) {
        pause ? player->Pause() : player->Resume();
    }
}

// Without a player this reports false, so a skill waiting for the animation's end goes on at once.
bool SkillAnimationTimeline::IsAnimationPlay() const {
    const auto* player = timelinePlayer.Get();
    return player && player->IsPlaying();
}

void SkillAnimationTimeline::OnCloned(const engine::CloneMap& map) {
    SkillAnimationBase::OnCloned(map);
    // The copied references still name the template's objects; unmapped, playing the copy would
    // drive the template's player and animations.
    timelinePlayer = map.Remap(timelinePlayer);
    for (auto& animation : stateMachineAnimations) {
        animation = map.Remap(animation);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
