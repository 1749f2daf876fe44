/*
 * Forwards the sound events of an animation's clips to the skill that plays it. OnCreate
 * subscribes to two event names on the object's receiver; the handlers pass through this component
 * to the owner given by Init, and events that arrive before Init are dropped.
 */
#include "Scenes/Game/Skill/SkillAnimationPlaySound.h"

#include "Scenes/Game/Skill/SkillAnimationOwner.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

void SkillAnimationPlaySound::Init(SkillAnimationOwner* owner) {
    skill = owner;
}

void SkillAnimationPlaySound::playSkillSe(int number) {
    if (skill) {
        skill->PlaySkillSE(number);
    }
}

void SkillAnimationPlaySound::playSkillVoiceSeq() {
    if (skill) {
        skill->PlaySkillVoiceSeq();
    }
}

void SkillAnimationPlaySound::OnCreate() {
    // Reuses a receiver already on the object, so one is added only where none exists.
    auto* receiver = Owner().GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) {
        receiver = Owner().AddComponent<engine::AnimationEventReceiver>();
    }
    receiver->On("playSkillSe", [this](int number) { playSkillSe(number); });
    receiver->On("playSkillVoiceSeq", [this](int) { playSkillVoiceSeq(); });
}

}  // namespace Zavel::Scenes::Game::Skill
