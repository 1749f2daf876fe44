#include "engine/animation/clip_playhead.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// As for task waits: a clip of one second ends on the sixtieth step of 1/60 s.
constexpr double kTimeSlack = 1e-9;

// More passes than any frame makes with sane data; a step over far more (a looping clip of a
// few nanoseconds, a state speed of 1e30) would otherwise spin for ever.
constexpr double kMaxPassesPerStep = 10000;

void Collect(const AnimationClip& clip, double from, double to, bool includeFrom,
             std::vector<const ClipEvent*>& passed) {
    for (const ClipEvent& e : clip.Events()) {
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) {
            passed.push_back(&e);
        }
    }
}

}  // namespace

void ClipPlayhead::Start(const AnimationClip& clip, double time) {
    double length = clip.Length();
    if (!std::isfinite(time) || time < 0) {
        time = 0;
    }
    if (clip.Loop()) {
        time = std::fmod(time, length);
    } else if (time > length) {
        time = length;
    }
    local = time;
    passes = 0;
    fresh = true;
}

void ClipPlayhead::Advance(const AnimationClip& clip, double delta,
                           std::vector<const ClipEvent*>& passed) {
    if (!std::isfinite(delta) || delta < 0) {
        delta = 0;
    }
    double length = clip.Length();
    double remaining = delta;
    if (clip.Loop() && remaining > kMaxPassesPerStep * length) {
        // The surplus passes go by without their events.
        passes += std::floor(remaining / length) - kMaxPassesPerStep;
        remaining = std::fmod(remaining, length) + kMaxPassesPerStep * length;
    }
    while (true) {
        double end = local + remaining;
        if (end > length - kTimeSlack && end < length) {
            end = length;
        }
        if (!clip.Loop() || end < length) {
            end = std::min(end, length);
            Collect(clip, local, end, fresh, passed);
            fresh = false;
            local = end;
            return;
        }
        // This pass ends; the next one starts at 0 with its first instant still to fire.
        Collect(clip, local, length, fresh, passed);
        remaining = end - length;
        local = 0;
        passes += 1;
        fresh = true;
        if (remaining <= 0) {
            return;
        }
    }
}

}  // namespace engine
