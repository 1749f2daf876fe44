/*
 * Moves one current clip through three steps a frame: the playhead advances and collects the
 * events it passed, the binding writes the pose at the new time, and the events then go to the
 * owner. Both Play overloads and OnCreate go through start, which resets binding, playhead and
 * pause together. The event loop compares playCount to notice that a handler has changed the play.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/scene_object.h"

namespace engine {

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Component(other),
      defaultClip(other.defaultClip),
      clips(other.clips),
      autoPlay(other.autoPlay) {
    // The copy's binding starts out empty, so the room has to be reserved again for its clips.
    reserveFor(defaultClip);
    for (const auto& [name, c] : clips) {
        reserveFor(c);
    }
}

void ClipPlayer::AddClip(std::string name, ClipPtr added) {
    if (!added) {
        throw std::invalid_argument("ClipPlayer.AddClip '" + name + "' needs a clip");
    }
    // Must come before the moves below, which leave `added` empty.
    reserveFor(added);
    if (name == kDefaultClipName) {
        defaultClip = std::move(added);
        return;
    }
    clips.emplace_back(std::move(name), std::move(added));
}

// A player's first play of a clip then allocates nothing, as its later plays do not.
void ClipPlayer::reserveFor(const ClipPtr& added) {
    if (added) {
        // Reserving never shrinks a vector, so the room ends up fitting the clip with the most
        // tracks, not the sum of all.
        binding.Reserve(added->Tracks().size());
    }
}

void ClipPlayer::ClearClips() {
    // The default clip and the clip now playing are held separately and stay.
    clips.clear();
}

bool ClipPlayer::HasClip(std::string_view name) const {
    if (name == kDefaultClipName) {
        return defaultClip != nullptr;
    }
    for (const auto& [n, c] : clips) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

void ClipPlayer::Play(ClipPtr next) {
    if (!next) {
        throw std::invalid_argument("ClipPlayer.Play needs a clip");
    }
    start(std::move(next));
}

void ClipPlayer::Play(std::string_view name) {
    if (name == kDefaultClipName) {
        if (!defaultClip) {
            throw ClipNotFoundError("ClipPlayer on '" + Owner().Name() + "' has no default clip");
        }
        start(defaultClip);
        return;
    }
    for (const auto& [n, c] : clips) {
        if (n == name) {
            start(c);
            return;
        }
    }
    throw ClipNotFoundError("ClipPlayer on '" + Owner().Name() + "' has no clip named [" +
                            std::string(name) + "]");
}

void ClipPlayer::start(ClipPtr next) {
    clip = std::move(next);
    binding.Bind(clip, Owner());
    playhead.Start(*clip, 0);
    paused = false;
    ++playCount;
}

void ClipPlayer::Stop() {
    clip = nullptr;
    binding.Bind(nullptr, Owner());  // keeps its room for the next clip
    paused = false;
    ++playCount;
}

void ClipPlayer::Pause() {
    paused = clip != nullptr;
}

bool ClipPlayer::IsPlaying() const {
    // A one-shot clip is held at its length when it ends: at 1.0 of 1.0 s the comparison fails and
    // this turns false.
    return clip && !paused && (clip->Loop() || playhead.Time() < clip->Length());
}

void ClipPlayer::SetTime(double seconds) {
    if (clip) {
        // playCount stays as it is, so a handler that jumps in time does not cut off the step's
        // remaining events.
        playhead.Start(*clip, seconds);
    }
}

void ClipPlayer::OnCreate() {
    if (!defaultClip) {
        return;
    }
    start(defaultClip);
    // Has to follow start, which clears the pause.
    paused = !autoPlay;
}

void ClipPlayer::OnEnable() {
    AnimationSystem::Current().Add(*this, *this, AnimationSystem::Stage::Players);
    registered = true;
}

void ClipPlayer::OnDisable() {
    if (registered) {
        AnimationSystem::Current().Remove(*this);
        registered = false;
    }
}

void ClipPlayer::AdvanceAnimation(double deltaTime) {
    if (!clip) {
        return;
    }
    ClipPtr playing = clip;  // an event handler may replace it
    passed.clear();
    if (!paused) {
        playhead.Advance(*playing, deltaTime, passed);
    }
    // Written before the events go out, so handlers see the object in its new pose, and also while
    // paused.
    binding.Apply(playhead.Time());
    // A count rather than the clip pointer, as a handler may start the same clip again.
    std::uint64_t count = playCount;
    Ref<ClipPlayer> self(this);
    for (const ClipEvent* e : passed) {
        // A handler that plays, stops or disables the player ends this step's events.
        if (!self || playCount != count || !IsActiveAndEnabled()) {
            break;
        }
        AnimationEventReceiver::Deliver(Owner(), *e, playing->Name());
    }
}

}  // namespace engine
