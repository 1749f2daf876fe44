#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class TimelineTrackKind {
    Activation,  // the bound object is active from `start` to `end` and inactive outside
    Clip,        // the bound object plays `clip` from `start`, holding its last frame after
    State,       // the bound object's Animator enters `state` at `start`
};

// One track of a timeline. It drives the object it is bound to: by default the one at `path`
// below the timeline player's object ("." for that object itself).
struct TimelineTrack {
    std::string name;
    std::string path;
    TimelineTrackKind kind = TimelineTrackKind::Activation;
    double start = 0;
    double end = 0;  // activation tracks only
    ClipPtr clip;
    std::string state;
};

// Tracks on one clock, authored as data, shared by every player that plays it.
class Timeline {
public:
    // Throws AnimationDataError for repeated track names, negative or reversed times, a clip
    // track without a clip, a state track without a state name, or a duration that is
    // negative. A duration of 0 means "until the last track ends".
    Timeline(std::string name, double duration, std::vector<TimelineTrack> tracks);

    const std::string& Name() const { return name; }
    double Duration() const { return duration; }
    const std::vector<TimelineTrack>& Tracks() const { return tracks; }

private:
    std::string name;
    double duration;
    std::vector<TimelineTrack> tracks;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace engine
