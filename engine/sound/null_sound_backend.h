#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/sound/sound_backend.h"

namespace engine {

enum class SoundEventKind { Start, Stop };

// One start or stop as the null backend saw it. Natural ends are not events: a
// playback's status tells them.
struct SoundEvent {
    SoundEventKind kind;
    std::int64_t frame;  // Time::FrameCount() when it happened
    Ref<const SoundSource> source;
    std::string sourceObject;  // the source's object name at the start
    std::string sheet;
    std::string cue;
    float volume;  // the voice's volume at that moment
};

// The default backend: sounds nothing, records the recent starts and stops, and ends each
// voice once its cue's length has passed in unscaled frame time. Paused voices and looping
// cues never end on their own.
class NullSoundBackend final : public SoundBackend {
public:
    // A headless game runs for hours: the record keeps at least this many of the newest
    // events, in order, and never more than twice as many.
    static constexpr std::size_t kRecentEvents = 4096;

    const std::vector<SoundEvent>& Events() const { return events; }
    void ClearEvents() { events.clear(); }

    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Advance(double seconds, std::vector<VoiceId>& ended) override;
    void ReleaseSheet(const CueSheet&) override {}

private:
    void Record(const SoundEvent& event);

    struct Voice {
        SoundEvent start;
        double remaining;
        bool loop;
        bool paused;
    };

    std::map<VoiceId, Voice> voices;
    std::vector<SoundEvent> events;
    VoiceId nextId = 1;
};

}  // namespace engine
