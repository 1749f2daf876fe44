#pragma once

#include <memory>

namespace engine {

enum class PlaybackStatus {
    Playing,    // sounding, or held by its paused source
    PlayEnded,  // played to its end
    Removed,    // stopped, its sheet removed, or never started
};

// What starting a cue gives: a handle whose status follows the sound. Cheap to copy; a
// default one reads Removed, as does the playback of a cue that could not start.
class Playback {
public:
    Playback() = default;
    PlaybackStatus Status() const { return status ? *status : PlaybackStatus::Removed; }

private:
    friend class SoundEngine;
    explicit Playback(std::shared_ptr<const PlaybackStatus> status) : status(std::move(status)) {}

    std::shared_ptr<const PlaybackStatus> status;
};

}  // namespace engine
