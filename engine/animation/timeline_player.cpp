/*
 * Runs a timeline's clock and makes the bound objects show what the tracks hold at that time. Play
 * resolves each track to an object and fills `runs`, one entry per track in track order.
 * AdvanceAnimation then cuts a frame's time into stretches at the wraps, and evaluate shows the
 * end of a stretch and delivers the clip events passed on the way. Empty `runs` means that nothing
 * is bound yet. Events and listeners may call back into the player, so both methods hold their own
 * pointer to the timeline and compare it with the current one.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/core/clone_map.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

// `runs` starts out empty, so the copy resolves its tracks from its own object on its first Play
// or SetTime. Stopped listeners are not taken along.
TimelinePlayer::TimelinePlayer(const TimelinePlayer& other)
    : Component(other),
      timeline(other.timeline),
      wrap(other.wrap),
      explicitBindings(other.explicitBindings) {}

void TimelinePlayer::SetTimeline(TimelinePtr value, TimelineWrap wrapMode) {
    if (state != TimelineState::Stopped) {
        Stop();
    }
    timeline = std::move(value);
    wrap = wrapMode;
    explicitBindings.clear();
    runs.clear();
}

void TimelinePlayer::SetBinding(std::string_view track, SceneObject* object) {
    // Without a timeline the list is empty, so every name is refused below.
    const auto& tracks = timeline ? timeline->Tracks() : std::vector<TimelineTrack>{};
    auto it = std::find_if(tracks.begin(), tracks.end(),
                           [track](const TimelineTrack& t) { return t.name == track; });
    if (it == tracks.end()) {
        throw std::invalid_argument("the timeline has no track named '" + std::string(track) + "'");
    }
    std::erase_if(explicitBindings, [track](const auto& b) { return b.first == track; });
    explicitBindings.emplace_back(std::string(track), Ref<SceneObject>(object));
    if (!runs.empty()) {
        // Takes effect in mid-play: bindAll replaces the objects and clip bindings but leaves each
        // run's `begun` and playhead alone, so the tracks go on from where they are.
        bindAll();
    }
}

std::vector<SceneObject*> TimelinePlayer::Bindings() const {
    std::vector<SceneObject*> out;
    if (timeline) {
        for (std::size_t i = 0; i < timeline->Tracks().size(); ++i) {
            out.push_back(resolve(i));
        }
    }
    return out;
}

SceneObject* TimelinePlayer::resolve(std::size_t index) const {
    const TimelineTrack& track = timeline->Tracks()[index];
    // An explicit binding decides even when its object is null: the path is not tried then, and
    // evaluate passes over the track.
    for (const auto& [name, object] : explicitBindings) {
        if (name == track.name) {
            return object.Get();
        }
    }
    if (track.path.empty() || track.path == ".") {
        return &Owner();
    }
    return Owner().Find(track.path);
}

void TimelinePlayer::bindAll() {
    runs.resize(timeline->Tracks().size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TimelineTrack& track = timeline->Tracks()[i];
        SceneObject* object = resolve(i);
        runs[i].object = object;
        runs[i].binding = object && track.clip ? ClipBinding(track.clip, *object) : ClipBinding();
    }
}

void TimelinePlayer::Play() {
    if (!timeline) {
        throw std::logic_error("TimelinePlayer on '" + Owner().Name() + "' has no timeline");
    }
    bindAll();
    for (TrackRun& run : runs) {
        run.begun = false;
    }
    time = 0;
    state = TimelineState::Playing;
}

void TimelinePlayer::Play(TimelinePtr value, TimelineWrap wrapMode) {
    if (!value) {
        throw std::invalid_argument("TimelinePlayer.Play needs a timeline");
    }
    if (value == timeline) {
        wrap = wrapMode;  // the bindings set for it stay
    } else {
        SetTimeline(std::move(value), wrapMode);
    }
    Play();
}

void TimelinePlayer::Pause() {
    if (state == TimelineState::Playing) {
        state = TimelineState::Paused;
    }
}

void TimelinePlayer::Resume() {
    if (state == TimelineState::Paused) {
        state = TimelineState::Playing;
    }
}

void TimelinePlayer::Stop() {
    if (state == TimelineState::Stopped) {
        return;
    }
    // Set before the listeners run, so a listener that calls Stop returns at once and one that
    // calls Play is not undone.
    state = TimelineState::Stopped;
    time = 0;
    auto listeners = stoppedListeners;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) {
        Guarded("timeline stopped listener on '" + Owner().Name() + "'", listener);
    }
}

void TimelinePlayer::SetTime(double seconds) {
    if (!timeline) {
        return;
    }
    if (runs.empty()) {
        bindAll();
    }
    // Only the clock and the runs move here. Objects show the new time at the next step while
    // playing, and Play goes back to 0.
    time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, Duration()) : 0;
    const auto& tracks = timeline->Tracks();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        TrackRun& run = runs[i];
        // A clip that starts right here starts now; a state entered right here is entered
        // by the next step.
        run.begun =
            track.kind == TimelineTrackKind::Clip ? time >= track.start : time > track.start;
        if (track.kind == TimelineTrackKind::Clip && run.begun) {
            run.playhead.Start(*track.clip, time - track.start);
        }
    }
}

int TimelinePlayer::AddStoppedListener(std::function<void()> listener) {
    stoppedListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

// A listener removed while Stop is calling them still runs that once, from Stop's copy.
void TimelinePlayer::RemoveStoppedListener(int id) {
    std::erase_if(stoppedListeners, [id](const auto& l) { return l.first == id; });
}

void TimelinePlayer::OnEnable() {
    AnimationSystem::Current().Add(*this, *this, AnimationSystem::Stage::Timelines);
    registered = true;
}

void TimelinePlayer::OnDisable() {
    if (registered) {
        AnimationSystem::Current().Remove(*this);
        registered = false;
    }
}

void TimelinePlayer::OnCloned(const CloneMap& map) {
    for (auto& [name, object] : explicitBindings) {
        object = map.Remap(object);
    }
}

void TimelinePlayer::AdvanceAnimation(double deltaTime) {
    if (state != TimelineState::Playing || !timeline) {
        return;
    }
    TimelinePtr playing = timeline;  // a clip event may change it
    double duration = playing->Duration();
    double to = time + std::max(0.0, deltaTime);
    // A duration of 0 takes the path below and stops, since subtracting 0 would keep this loop
    // going for ever.
    if (wrap == TimelineWrap::Loop && duration > 0) {
        // With a duration of 2, a time of 1.5 and a step of 3, this shows 1.5 to 2 and then 0 to
        // 2, and leaves 0 to 0.5 for the call after the loop.
        while (to >= duration) {
            // As at a last end: what reaches the end stays shown across the wrap, rather than
            // going off and on again (and through its hooks) within the frame.
            evaluate(time, duration, true);
            if (timeline != playing || state != TimelineState::Playing) {
                return;
            }
            for (TrackRun& run : runs) {
                run.begun = false;
            }
            to -= duration;
            time = 0;
        }
        evaluate(time, to, false);
        time = to;
        return;
    }
    if (to >= duration) {
        evaluate(time, duration, true);
        // A clip event may have paused the player or given it another timeline, and neither should
        // be stopped here.
        if (timeline == playing && state == TimelineState::Playing) {
            Stop();
        }
        return;
    }
    evaluate(time, to, false);
    time = to;
}

void TimelinePlayer::evaluate(double from, double to, bool atEnd) {
    TimelinePtr playing = timeline;
    struct Passed {
        SceneObject* object;
        const ClipEvent* event;
        const AnimationClip* clip;
    };
    // Events are collected now and delivered once every track has been shown, so a handler finds
    // all the objects as they stand at `to`.
    std::vector<Passed> events;
    std::vector<const ClipEvent*> passed;
    const auto& tracks = playing->Tracks();
    // The size of `runs` is read anew each round, because a hook run by SetActive may set another
    // timeline and so empty it.
    for (std::size_t i = 0; i < tracks.size() && i < runs.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        TrackRun& run = runs[i];
        SceneObject* object = run.object.Get();
        if (!object) {
            continue;
        }
        switch (track.kind) {
            // Looks at `to` alone, so an activation that starts and ends within one step is not
            // shown. From 1 to 3, the object is on at 1 and off at 3, unless the timeline itself
            // ends at 3.
            case TimelineTrackKind::Activation: {
                // At the very end, what reaches the end stays shown for whatever comes next.
                bool on = to >= track.start && (to < track.end || (atEnd && to == track.end));
                object->SetActive(on);
                break;
            }
            case TimelineTrackKind::Clip: {
                if (to < track.start) {
                    break;
                }
                double delta = to - from;
                // A clip that begins in this step advances only from its own start: with a start
                // of 1 and a step from 0.9 to 1.1 that is 0.1, not 0.2.
                if (!run.begun) {
                    run.begun = true;
                    run.playhead.Start(*track.clip, 0);
                    delta = to - track.start;
                }
                passed.clear();
                run.playhead.Advance(*track.clip, delta, passed);
                run.binding.Apply(run.playhead.Time());
                for (const ClipEvent* e : passed) {
                    events.push_back({object, e, track.clip.get()});
                }
                break;
            }
            case TimelineTrackKind::State:
                if (run.begun || to < track.start) {
                    break;
                }
                // Marked before the lookup, so an object without an animator is logged once per
                // pass and not at every step.
                run.begun = true;
                if (auto* animator = object->GetComponent<Animator>()) {
                    animator->Play(track.state);
                } else {
                    Log::Error("timeline '" + playing->Name() + "' track '" + track.name + "': '" +
                               object->Name() + "' has no animator");
                }
                break;
        }
    }
    for (const Passed& p : events) {
        if (timeline != playing) {
            break;
        }
        AnimationEventReceiver::Deliver(*p.object, *p.event, p.clip->Name());
    }
}

}  // namespace engine
