#include "engine/sound/null_sound_backend.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/sound/cue_sheet.h"
#include "engine/sound/sound_source.h"

namespace engine {
namespace {

// Sums of frame steps carry rounding; a cue of 0.5 s ends after 30 steps of 1/60 s.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

VoiceId NullSoundBackend::Start(const VoiceStart& start) {
    SoundEvent event{
        SoundEventKind::Start, Time::FrameCount(), &start.source, start.source.Owner().Name(),
        start.sheet.Name(),    start.cue.name,     start.volume};
    Record(event);
    VoiceId id = nextId++;
    voices.emplace(id, Voice{event, start.cue.audio.lengthSeconds, start.cue.loop, start.paused});
    return id;
}

void NullSoundBackend::Stop(VoiceId voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) {
        return;
    }
    SoundEvent event = it->second.start;
    event.kind = SoundEventKind::Stop;
    event.frame = Time::FrameCount();
    Record(event);
    voices.erase(it);
}

void NullSoundBackend::Record(const SoundEvent& event) {
    // Dropping the older half at once keeps the cost per event constant and the capacity
    // reused, where dropping one at a time would move the whole record each time.
    if (events.size() == 2 * kRecentEvents) {
        events.erase(events.begin(), events.begin() + kRecentEvents);
    }
    events.push_back(event);
}

void NullSoundBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.paused = paused;
    }
}

void NullSoundBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.start.volume = volume;
    }
}

void NullSoundBackend::Advance(double seconds, std::vector<VoiceId>& ended) {
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        if (!v.paused && !v.loop) {
            v.remaining -= seconds;
        }
        if (!v.loop && !v.paused && v.remaining <= kTimeTolerance) {
            ended.push_back(it->first);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
