#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

// Where a clip stands in time, and which of its events a step went past. An event fires once
// per pass through the clip: a step fires every event after the previous position up to the
// new one, and a new pass (a start, a set time, a loop coming round) includes its first
// instant, so a frame that jumps over several events, or several loops, still fires each
// (up to a bound of passes per step that only broken data reaches).
class ClipPlayhead {
public:
    // A new pass begins at `time` (clamped into the clip; wrapped for a loop).
    void Start(const AnimationClip& clip, double time);
    // Moves on by `delta` seconds, appending the events passed in order.
    void Advance(const AnimationClip& clip, double delta, std::vector<const ClipEvent*>& passed);

    // Within the clip: wrapped for a loop, held at the end of a one-shot clip.
    double Time() const { return local; }
    // Seconds since the start of the first pass, loops included.
    double TotalTime(const AnimationClip& clip) const { return passes * clip.Length() + local; }

private:
    double local = 0;
    double passes = 0;
    bool fresh = true;  // the events at `local` have not fired yet
};

}  // namespace engine
