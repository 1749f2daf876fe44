#include "Common/Utility/AnimationPlayer.h"

#include <stdexcept>

#include "engine/core/scene_object.h"

namespace Zavel::Common::Animation {

engine::ClipPlayer& AnimationPlayer::player() {
    if (!clipPlayer) {
        clipPlayer = Owner().GetComponent<engine::ClipPlayer>();
        if (!clipPlayer) {
            auto* added = Owner().AddComponent<engine::ClipPlayer>();
            // The engine player's own auto-play is not used: this player decides.
            added->SetAutoPlay(false);
            clipPlayer = added;
        }
    }
    return *clipPlayer;
}

void AnimationPlayer::OnCreate() {
    engine::ClipPlayer& clips = player();
    if (!defaultClip) {
        defaultClip = clips.DefaultClip();
    }
    if (!defaultClip) {
        return;
    }
    clips.AddClip(std::string(DefaultClipName), defaultClip);
    Play(defaultClip);
    if (!isAutoPlay) {
        // Shows the clip's first frame without running it.
        clips.Pause();
    }
}

void AnimationPlayer::Play(engine::ClipPtr animationClip) {
    const float length = animationClip ? static_cast<float>(animationClip->Length()) : 0;
    player().Play(std::move(animationClip));
    animationTimeLength = length;
}

void AnimationPlayer::Play(std::string_view clipName) {
    if (!HasClip(clipName)) {
        throw std::out_of_range("AnimationPlayer clip name not found name=[" +
                                std::string(clipName) + "]");
    }
    if (clipName == DefaultClipName) {
        Play(defaultClip);
        return;
    }
    player().Play(clipName);
    animationTimeLength = static_cast<float>(player().Length());
}

bool AnimationPlayer::HasClip(std::string_view clipName) const {
    if (clipName == DefaultClipName) {
        return defaultClip != nullptr;
    }
    auto* clips = clipPlayer.Get();
    return clips && clips->HasClip(clipName);
}

bool AnimationPlayer::IsPlay() const {
    auto* clips = clipPlayer.Get();
    return clips && clips->IsPlaying();
}

void AnimationPlayer::Stop() {
    player().Stop();
}

void AnimationPlayer::Pause() {
    player().Pause();
}

float AnimationPlayer::GetTime() const {
    auto* clips = clipPlayer.Get();
    return clips ? static_cast<float>(clips->Time()) : 0;
}

void AnimationPlayer::SetTime(float time) {
    player().SetTime(time);
}

void AnimationPlayer::AddClip(std::string clipName, engine::ClipPtr clip) {
    if (clipName == DefaultClipName) {
        defaultClip = clip;
    }
    player().AddClip(std::move(clipName), std::move(clip));
}

// The default clip is not part of the list and stays.
void AnimationPlayer::InitClipList() {
    player().ClearClips();
}

}  // namespace Zavel::Common::Animation
