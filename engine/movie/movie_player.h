#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/movie/movie_file.h"
#include "engine/movie/movie_info.h"
#include "engine/movie/movie_state.h"
#include "engine/render/texture.h"

namespace engine {

// Plays one movie into a texture that a UI image or a sprite shows. Everything happens in
// Update, once a frame on the main thread: each preparation state lasts one update, frames
// are decoded as they come on show, and cue points are delivered there in time order,
// each once per play. Play time is the sum of what Update is given; MovieComponent gives it
// unscaled frame time, so the game's time scale never slows a movie.
class MoviePlayer {
public:
    using CuePointCallback = std::function<void(const MovieCuePoint&)>;

    MoviePlayer() = default;
    // A copy plays the same movie, starting out stopped.
    MoviePlayer(const MoviePlayer& other);
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // The movie to play from now on. Either call stops the player at once: Stopped, no
    // frame available, not paused. SetData copies the bytes.
    void SetFile(std::filesystem::path path);
    void SetData(std::span<const std::uint8_t> bytes);
    const std::filesystem::path& File() const { return file; }

    // From Stopped, PlayEnded, Error or Stopping: prepares the movie from its start and
    // waits in Ready. Does nothing without a file or data, or while a play is under way.
    void Prepare();
    // Plays at once when Ready, as soon as prepared while preparing, and otherwise prepares
    // first, leaving Stopped within this call. Without a file or data it goes to Error.
    void Start();
    // Any state but Stopped goes to Stopping, then to Stopped at the next update. Clears a pause.
    void Stop();
    // Holds the play time; preparation goes on.
    void Pause(bool paused) { this->paused = paused; }
    bool IsPaused() const { return paused; }

    MovieState State() const { return state; }
    // A frame of the current play is in the texture.
    bool IsFrameAvailable() const { return frameAvailable; }
    // From the end of header decoding until the player stops or prepares anew, or the movie
    // is replaced.
    std::optional<MovieInfo> Info() const;
    // While a frame is available.
    std::optional<MovieFrameInfo> FrameInfo() const;
    const std::string& ErrorText() const { return errorText; }
    // Made when a movie is first prepared, and kept while later movies have the same size,
    // so a surface can hold on to it. Null before.
    const TexturePtr& FrameTexture() const { return texture; }

    void SetCuePointCallback(CuePointCallback callback) { onCuePoint = std::move(callback); }

    // One step; `seconds` of real time have passed since the last.
    void Update(double seconds);

private:
    bool HasMovie() const { return data || !file.empty(); }
    bool IsAtRest() const;
    void Reset(MovieState next);
    void Begin(bool start);
    void BeginPlay();
    void Fail(const std::string& why);
    bool ShowFrame(int index);
    void StepPlay(double seconds);
    // False when a callback stopped, replaced or restarted the play.
    bool Deliver(const MovieCuePoint& cue);

    std::filesystem::path file;
    std::shared_ptr<const std::vector<std::uint8_t>> data;
    std::optional<MovieFile> movie;
    TexturePtr texture;
    CuePointCallback onCuePoint;
    MovieState state = MovieState::Stopped;
    std::string errorText;
    bool startRequested = false;
    bool paused = false;
    bool frameAvailable = false;
    int shownFrame = 0;
    double elapsed = 0;
    std::size_t nextCuePoint = 0;
    // Moves on whenever a play is abandoned, so delivery notices a callback that ended it.
    std::uint64_t playId = 0;
};

}  // namespace engine
