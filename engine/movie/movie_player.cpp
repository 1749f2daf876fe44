/*
 * Runs a movie as a state machine that moves on in Update. Begin drops the old parse, then
 * successive updates parse the bytes, size the texture and decode frame 0, after which BeginPlay
 * starts the clock. StepPlay turns the summed time into a frame index, has ShowFrame copy that
 * frame into the texture, and then hands the due cue points to the callback. Reset and Fail change
 * playId, which tells StepPlay that a callback has ended the play under it.
 */
#include "engine/movie/movie_player.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/render/texture_codec.h"

namespace engine {
namespace {

// Play time is a sum of frame steps; without slack, 30 steps of 1/60 s would fall short
// of a cue point at 500 ms.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

// Shares the source bytes but not the texture, callback or pause, so the two players do not draw
// into one texture.
MoviePlayer::MoviePlayer(const MoviePlayer& other) : file(other.file), data(other.data) {}

void MoviePlayer::SetFile(std::filesystem::path path) {
    Reset(MovieState::Stopped);
    paused = false;
    file = std::move(path);
    // Update prefers data to the file, so bytes left here would play instead of the new path.
    data.reset();
}

void MoviePlayer::SetData(std::span<const std::uint8_t> bytes) {
    Reset(MovieState::Stopped);
    paused = false;
    file.clear();
    data = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

bool MoviePlayer::IsAtRest() const {
    return state == MovieState::Stopped || state == MovieState::PlayEnded ||
           state == MovieState::Error || state == MovieState::Stopping;
}

// Leaves the pause and the texture alone: a pause set before Start still holds the play, and a
// texture of the right size is used again.
void MoviePlayer::Reset(MovieState next) {
    ++playId;
    state = next;
    movie.reset();
    errorText.clear();
    startRequested = false;
    frameAvailable = false;
}

void MoviePlayer::Prepare() {
    if (IsAtRest() && HasMovie()) {
        Begin(false);
    }
}

void MoviePlayer::Start() {
    switch (state) {
        case MovieState::Ready:
            BeginPlay();
            break;
        case MovieState::DecodingHeader:
        case MovieState::WaitingToPrepare:
        case MovieState::Preparing:
            startRequested = true;
            break;
        case MovieState::Playing:
            break;
        default:
            if (HasMovie()) {
                Begin(true);
            } else {
                Fail("no movie file or data is set");
            }
    }
}

void MoviePlayer::Stop() {
    // A stop ends a pause too: whoever waits for the end of a paused play would wait for ever.
    paused = false;
    if (state != MovieState::Stopped) {
        Reset(MovieState::Stopping);
    }
}

void MoviePlayer::Begin(bool start) {
    Reset(MovieState::DecodingHeader);
    startRequested = start;
}

// Needs frame 0 in the texture already. The clock first moves in the next Update that finds
// Playing.
void MoviePlayer::BeginPlay() {
    state = MovieState::Playing;
    startRequested = false;
    frameAvailable = true;
    elapsed = 0;
    nextCuePoint = 0;
}

// Keeps movie, unlike Reset, so Info still answers after a frame failed to decode.
void MoviePlayer::Fail(const std::string& why) {
    state = MovieState::Error;
    errorText = why;
    startRequested = false;
    frameAvailable = false;
    ++playId;
    Log::Warning("movie " + (file.empty() ? std::string("data") : file.string()) + ": " + why);
}

std::optional<MovieInfo> MoviePlayer::Info() const {
    if (!movie) {
        return std::nullopt;
    }
    return MovieInfo{movie->Width(), movie->Height(), movie->FrameCount(), movie->FrameRate()};
}

std::optional<MovieFrameInfo> MoviePlayer::FrameInfo() const {
    if (!frameAvailable) {
        return std::nullopt;
    }
    return MovieFrameInfo{shownFrame, shownFrame * 1000.0 / movie->FrameRate(), movie->FrameRate()};
}

void MoviePlayer::Update(double seconds) {
    switch (state) {
        case MovieState::DecodingHeader:
            try {
                auto bytes = data;
                if (!bytes) {
                    std::ifstream in(file, std::ios::binary);
                    if (!in) {
                        Fail("cannot read the file");
                        return;
                    }
                    bytes = std::make_shared<const std::vector<std::uint8_t>>(
                        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
                // The movie takes a share of the bytes, so data stays set for the next play. If
                // parsing throws, movie stays empty and Info gives nothing.
                movie.emplace(std::move(bytes));
            } catch (const MovieFormatError& e) {
                Fail(e.what());
                return;
            }
            state = MovieState::WaitingToPrepare;
            break;
        case MovieState::WaitingToPrepare:
            if (!texture || texture->Width() != movie->Width() ||
                texture->Height() != movie->Height()) {
                texture = std::make_shared<Texture>(movie->Width(), movie->Height(), "movie");
            }
            state = MovieState::Preparing;
            break;
        case MovieState::Preparing:
            if (ShowFrame(0)) {
                state = MovieState::Ready;
                if (startRequested) {
                    BeginPlay();
                }
            }
            break;
        case MovieState::Playing:
            StepPlay(seconds);
            break;
        case MovieState::Stopping:
            state = MovieState::Stopped;
            break;
        default:
            break;
    }
}

bool MoviePlayer::ShowFrame(int index) {
    try {
        TexturePtr decoded = DecodeTexture(movie->Frame(index), "movie frame");
        if (decoded->Width() != movie->Width() || decoded->Height() != movie->Height()) {
            Fail("frame " + std::to_string(index) + " is " + std::to_string(decoded->Width()) +
                 "x" + std::to_string(decoded->Height()) + ", not the movie's " +
                 std::to_string(movie->Width()) + "x" + std::to_string(movie->Height()));
            return false;
        }
        // The pixels go into the existing texture object, so surfaces holding it get the new
        // frame; the check above keeps them matching its size.
        texture->MutablePixels() = decoded->Pixels();
    } catch (const std::exception& e) {
        Fail("frame " + std::to_string(index) + ": " + e.what());
        return false;
    }
    shownFrame = index;
    return true;
}

void MoviePlayer::StepPlay(double seconds) {
    if (paused) {
        return;
    }
    elapsed += seconds;
    // At a rate of 30000, 0.5 s gives 15 and shows frame 15. With 90 frames, 3 s gives 90, which
    // ends the play on frame 89. A long step skips the frames between without decoding them.
    const double frames = elapsed * movie->FrameRate() / 1000.0 + kTimeTolerance;
    const bool ended = frames >= movie->FrameCount();
    const int index = ended ? movie->FrameCount() - 1 : static_cast<int>(std::floor(frames));
    if (index != shownFrame && !ShowFrame(index)) {
        return;
    }
    const auto& cues = movie->CuePoints();
    // At the end all remaining cue points are due, including one exactly at the end time, which
    // the parser accepts.
    while (nextCuePoint < cues.size() &&
           (ended || cues[nextCuePoint].timeMilliseconds <= elapsed * 1000.0 + kTimeTolerance)) {
        // After false the callback may have dropped the movie that cues refers to, so nothing of
        // it is touched again. A callback that only pauses leaves playId as it was, and the other
        // due cue points still arrive.
        if (!Deliver(cues[nextCuePoint++])) {
            return;
        }
    }
    // Set last, so callbacks of the final cue points still see Playing.
    if (ended) {
        state = MovieState::PlayEnded;
    }
}

bool MoviePlayer::Deliver(const MovieCuePoint& cue) {
    if (!onCuePoint) {
        return true;
    }
    const std::uint64_t play = playId;
    Guarded([&cue] { return "movie cue point '" + cue.name + "'"; }, [&] { onCuePoint(cue); });
    return playId == play;
}

}  // namespace engine
