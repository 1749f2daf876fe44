/*
 * Checks a timeline's tracks while it is built, and works out the duration from the track that
 * ends last when none is given.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

Timeline::Timeline(std::string timelineName, double length, std::vector<TimelineTrack> trackList)
    : name(std::move(timelineName)), duration(length), tracks(std::move(trackList)) {
    // Always throws, and the code after each check counts on that: the clip, for one, is used
    // right after its null test.
    auto fail = [this](const std::string& why) {
        throw AnimationDataError("timeline '" + name + "': " + why);
    };
    if (!std::isfinite(duration) || duration < 0) {
        fail("the duration must be 0 or more seconds");
    }
    std::set<std::string> names;
    double last = 0;
    for (const TimelineTrack& t : tracks) {
        std::string where = "track '" + t.name + "': ";
        if (!names.insert(t.name).second) {
            fail(where + "the name is used twice");
        }
        // NaN is not less than 0, so only the finite test catches it.
        if (!std::isfinite(t.start) || t.start < 0) {
            fail(where + "the start must be 0 or more seconds");
        }
        double end = t.start;
        switch (t.kind) {
            case TimelineTrackKind::Activation:
                if (!std::isfinite(t.end) || t.end < t.start) {
                    fail(where + "the end must not come before the start");
                }
                end = t.end;
                break;
            case TimelineTrackKind::Clip:
                if (!t.clip) {
                    fail(where + "a clip track needs a clip");
                }
                end = t.start + t.clip->Length();
                break;
            case TimelineTrackKind::State:
                if (t.state.empty()) {
                    fail(where + "a state track needs a state name");
                }
                break;
        }
        last = std::max(last, end);
    }
    // With an activation from 1 to 4 and a clip of 2 seconds starting at 3, `last` is 5 and a
    // duration of 0 becomes 5. Any other duration stays as given, even when tracks run past it.
    if (duration == 0) {
        duration = last;
    }
}

}  // namespace engine
