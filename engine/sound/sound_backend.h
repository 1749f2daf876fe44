#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Cue;
class CueSheet;
class SoundSource;

// Names one sounding cue inside a backend; 0 names none.
using VoiceId = std::uint64_t;

struct VoiceStart {
    const SoundSource& source;
    const CueSheet& sheet;
    const Cue& cue;
    float volume;  // 0–1
    bool paused;   // the source is paused: hold the voice until it resumes
};

// Where cues sound: the window's mixer, or the null backend of tests and headless runs.
// The sound engine calls it on the main thread only.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // 0 when the cue cannot sound (its data does not decode).
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Once a frame, with the frame's unscaled seconds: appends to `ended` the voices that have
    // ended since the last call. The backend forgets them.
    virtual void Advance(double seconds, std::vector<VoiceId>& ended) = 0;
    // The sheet is about to go; its voices have been stopped already.
    virtual void ReleaseSheet(const CueSheet& sheet) = 0;
};

}  // namespace engine
