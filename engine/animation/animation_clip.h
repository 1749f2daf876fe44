#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/clip_property.h"

namespace engine {

// Thrown for a clip, controller or timeline that cannot be built as given.
class AnimationDataError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

enum class Interpolation { Linear, Constant };

struct ClipKey {
    double time = 0;
    std::array<float, 4> numbers{};
    std::string word;
};

// The keyed values of one property of one object below the animated one. `path` is a slash
// path from the animated object ("." for the object itself).
struct ClipTrack {
    std::string path;
    std::string property;
    TrackKind kind = TrackKind::Number;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<ClipKey> keys;

    // The value at `time`: the first key's before it, the last key's after it, and between two
    // keys the earlier one's (constant) or a blend of both (linear).
    TrackValue Sample(double time) const;
};

// A named call at a keyed time: every receiver of that name on the animated object gets
// `argument`.
struct ClipEvent {
    double time = 0;
    std::string name;
    int argument = 0;
};

// Keyframed motion authored as data, shared by every player that plays it.
class AnimationClip {
public:
    // Throws AnimationDataError for a bad length, keys or events out of order or outside the
    // clip, a property that is not registered or of another kind, or a blended flag or word.
    AnimationClip(std::string name, double length, bool loop, std::vector<ClipTrack> tracks,
                  std::vector<ClipEvent> events);

    const std::string& Name() const { return name; }
    double Length() const { return length; }
    bool Loop() const { return loop; }
    const std::vector<ClipTrack>& Tracks() const { return tracks; }
    // In time order.
    const std::vector<ClipEvent>& Events() const { return events; }

private:
    std::string name;
    double length;
    bool loop;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
