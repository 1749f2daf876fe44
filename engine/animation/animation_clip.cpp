/*
 * Checks authored clip data once, when the clip is built, and samples its tracks at a given time.
 * The constructor throws on bad data, so a finished clip has sorted keys within its length and no
 * empty track, and Sample relies on that key order for its search. Sampling changes nothing in the
 * track.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackValue ClipTrack::Sample(double time) const {
    TrackValue out;
    if (keys.empty()) {
        return out;
    }
    // The first key after `time`; the one before it holds.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const ClipKey& k) { return t < k.time; });
    if (next == keys.begin()) {
        out.numbers = keys.front().numbers;
        out.word = keys.front().word;
        return out;
    }
    // Keys may share a time, and the last of them wins: with keys at 0, 1, 1 and 2, time 1 lands
    // on the second key at 1, which gives a jump.
    const ClipKey& before = *(next - 1);
    out.numbers = before.numbers;
    out.word = before.word;
    if (next == keys.end() || interpolation == Interpolation::Constant) {
        return out;
    }
    // The span is above 0, since next lies strictly after the sampled time and before does not.
    // With 10 at 0 s and 20 at 2 s, time 0.5 gives f = 0.25 and the value 12.5.
    double span = next->time - before.time;
    auto f = static_cast<float>((time - before.time) / span);
    for (std::size_t i = 0; i < out.numbers.size(); ++i) {
        out.numbers[i] = before.numbers[i] + (next->numbers[i] - before.numbers[i]) * f;
    }
    return out;
}

AnimationClip::AnimationClip(std::string name, double length, bool loop,
                             std::vector<ClipTrack> tracks, std::vector<ClipEvent> events)
    : name(std::move(name)),
      length(length),
      loop(loop),
      tracks(std::move(tracks)),
      events(std::move(events)) {
    // The parameters share the members' names, and the strings and vectors have been moved from,
    // so the body has to reach the members through this->.
    auto fail = [this](const std::string& why) {
        throw AnimationDataError("clip '" + this->name + "': " + why);
    };
    if (!std::isfinite(length) || length < 0) {
        fail("the length must be 0 or more seconds");
    }
    if (loop && length <= 0) {
        fail("a looping clip needs a length above 0");
    }
    auto inside = [length](double t) { return std::isfinite(t) && t >= 0 && t <= length; };
    for (const ClipTrack& track : this->tracks) {
        std::string where = "track '" + track.path + "' " + track.property + ": ";
        const ClipProperty* property = ClipProperties::Find(track.property);
        if (!property) {
            fail(where + "no such property");
        }
        if (property->kind != track.kind) {
            fail(where + "holds values of another kind than the property");
        }
        bool blendable = track.kind != TrackKind::Flag && track.kind != TrackKind::Word;
        if (!blendable && track.interpolation == Interpolation::Linear) {
            fail(where + "flags and words cannot be blended; make the track constant");
        }
        if (track.keys.empty()) {
            fail(where + "has no keys");
        }
        for (std::size_t i = 0; i < track.keys.size(); ++i) {
            if (!inside(track.keys[i].time)) {
                fail(where + "a key lies outside the clip's length");
            }
            if (i > 0 && track.keys[i].time < track.keys[i - 1].time) {
                fail(where + "key times go backwards");
            }
        }
    }
    for (const ClipEvent& e : this->events) {
        if (!inside(e.time)) {
            fail("the event '" + e.name + "' lies outside the clip's length");
        }
        if (e.name.empty()) {
            fail("an event needs a receiver name");
        }
    }
    // Events may arrive in any time order. The stable sort keeps those of equal time in the order
    // they were authored.
    std::stable_sort(this->events.begin(), this->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

}  // namespace engine
