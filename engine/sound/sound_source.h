#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/sound/playback.h"

namespace engine {

// Plays cues of one cue sheet at one volume through the live SoundEngine. Several cues may
// sound at once; Stop, Pause and the volume apply to all of them. Nothing is ever queued:
// a cue whose sheet is not registered, or that its sheet lacks, gives a Removed playback at
// once. Destroying the source stops what it plays.
class SoundSource : public Component {
public:
    SoundSource() = default;
    SoundSource(const SoundSource& other) = default;  // the sheet, volume and pause
    ~SoundSource() override;

    const std::string& CueSheetName() const { return cueSheetName; }
    void SetCueSheetName(std::string name) { cueSheetName = std::move(name); }

    float Volume() const { return volume; }
    // Clamped to 0 (silent) – 1 (full); applies at once to what already sounds.
    void SetVolume(float value);

    Playback Start(std::string_view cueName);
    void Stop();
    // A paused source holds its voices, and those it starts, until it resumes.
    void Pause(bool paused);
    bool IsPaused() const { return paused; }

private:
    std::string cueSheetName;
    float volume = 1;
    bool paused = false;
};

}  // namespace engine
