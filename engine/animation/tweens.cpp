/*
 * Keeps the process-wide tween settings and passes new tweens and pause calls to the tween runner
 * of the current animation system.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/animation_system.h"

namespace engine {
namespace {

TweenSettings& CurrentSettings() {
    // Built on first use, so settings read before Setup are the defaults.
    static TweenSettings settings;
    return settings;
}

}  // namespace

void Tweens::Setup(const TweenSettings& settings) {
    CurrentSettings() = settings;
}

const TweenSettings& Tweens::Settings() {
    return CurrentSettings();
}

SequencePtr Tweens::NewSequence() {
    auto sequence = SequencePtr(new Sequence());
    adopt(sequence);
    return sequence;
}

void Tweens::PauseAll() {
    AnimationSystem::Current().Tweens().PauseAll();
}

void Tweens::PlayAll() {
    AnimationSystem::Current().Tweens().PlayAll();
}

void Tweens::adopt(TweenPtr tween) {
    AnimationSystem::Current().Tweens().Add(std::move(tween));
}

}  // namespace engine
