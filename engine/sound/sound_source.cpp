/*
 * Holds a sheet name, a volume and a pause flag, and passes volume and pause changes on to the
 * live engine. Without an engine the values are still stored, and later starts pick them up.
 */
#include "engine/sound/sound_source.h"

#include "engine/core/log.h"
#include "engine/sound/sound_engine.h"

namespace engine {

SoundSource::~SoundSource() {
    // The engine's voices hold a raw pointer to this source, so they must be gone before it is.
    if (SoundEngine* engine = SoundEngine::Current()) {
        engine->StopSource(*this);
    }
}

void SoundSource::SetVolume(float value) {
    // Written so that NaN also lands on silence.
    volume = value > 1 ? 1 : (value >= 0 ? value : 0);
    if (SoundEngine* engine = SoundEngine::Current()) {
        engine->SetSourceVolume(*this, volume);
    }
}

Playback SoundSource::Start(std::string_view cueName) {
    SoundEngine* engine = SoundEngine::Current();
    if (!engine) {
        Log::Error("no SoundEngine: cue '" + std::string(cueName) + "' dropped");
        return {};
    }
    return engine->Start(*this, cueName);
}

void SoundSource::Stop() {
    if (SoundEngine* engine = SoundEngine::Current()) {
        engine->StopSource(*this);
    }
}

void SoundSource::Pause(bool value) {
    paused = value;
    if (SoundEngine* engine = SoundEngine::Current()) {
        engine->PauseSource(*this, paused);
    }
}

}  // namespace engine
