#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/sound/cue_sheet.h"
#include "engine/sound/playback.h"
#include "engine/sound/sound_backend.h"
#include "engine/sound/sound_configuration.h"

namespace engine {

class SoundSource;

// The sound middleware's main component: the configuration, the registry of cue sheets by
// name, and every sounding cue. One exists at a time; sources play through it. Each frame,
// before the game's updates, it takes the ended voices from its backend so that playback
// statuses are fresh for the whole frame. Main thread only.
class SoundEngine final : public Component {
public:
    using BackendFactory = std::function<std::unique_ptr<SoundBackend>()>;

    // What engines made from now on play through; an empty factory restores the null
    // backend, the default. A factory that throws SoundError (no audio device) leaves the
    // engine on the null backend, with a warning.
    static void SetBackendFactory(BackendFactory factory);
    // The live engine, or null.
    static SoundEngine* Current();

    // Throws SoundError when another engine is alive.
    SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    // Stops every voice (statuses read Removed) and closes the backend.
    ~SoundEngine() override;

    // Once per engine. Throws SoundError when a configuration is registered already, or the
    // file is missing or malformed.
    void RegisterConfiguration(const std::filesystem::path& file);
    bool IsConfigured() const { return configuration.has_value(); }

    // Registers a sheet under `name` from a copy of `file`, replacing (and stopping) a sheet
    // of that name. Malformed bytes log an error, change nothing and give null. An empty
    // name throws SoundError.
    const CueSheet* AddCueSheet(std::string name, std::span<const std::uint8_t> file);
    // Stops the sheet's voices, whose statuses turn Removed. False when none has the name.
    bool RemoveCueSheet(std::string_view name);
    // Exact, case-sensitive names; null when none is registered.
    const CueSheet* FindCueSheet(std::string_view name) const;

    SoundBackend& Backend() { return *backend; }

private:
    friend class SoundSource;

    struct Voice {
        VoiceId id;
        const SoundSource* source;
        const CueSheet* sheet;
        std::shared_ptr<PlaybackStatus> status;
    };

    Playback Start(const SoundSource& source, std::string_view cueName);
    void StopSource(const SoundSource& source);
    void PauseSource(const SoundSource& source, bool paused);
    void SetSourceVolume(const SoundSource& source, float volume);
    void CollectEnded();
    // Stops, in start order, the voices `which` picks.
    void StopVoices(const std::function<bool(const Voice&)>& which);

    std::unique_ptr<SoundBackend> backend;
    std::optional<SoundConfiguration> configuration;
    std::vector<std::unique_ptr<CueSheet>> sheets;
    std::vector<Voice> voices;
    // Kept between frames, with room for every voice playing.
    std::vector<VoiceId> endedVoices;
    int systemId = 0;
};

}  // namespace engine
