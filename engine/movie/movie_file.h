#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The movie file (its layout is in movie_file.cpp): a header with the frame size, frame
// count and frame rate, named cue points, then every frame as a PNG image.
inline constexpr std::string_view kMovieMagic = "ZVMV";
inline constexpr std::uint16_t kMovieVersion = 1;

class MovieFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MovieCuePoint {
    std::string name;  // trailing NUL characters removed
    std::uint32_t timeMilliseconds = 0;
};

// A parsed movie file. Frames stay compressed in the shared bytes and are decoded one at a
// time as they come on show.
class MovieFile {
public:
    // Throws MovieFormatError for bytes that are not a well-formed movie file.
    explicit MovieFile(std::shared_ptr<const std::vector<std::uint8_t>> bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    int FrameCount() const { return static_cast<int>(frames.size()); }
    // In thousandths of a frame per second: 30 fps is 30000.
    std::uint32_t FrameRate() const { return frameRate; }
    // Sorted by time; cue points of equal time keep their order in the file.
    const std::vector<MovieCuePoint>& CuePoints() const { return cuePoints; }
    // The PNG bytes of a frame; index from 0 to FrameCount() - 1.
    std::span<const std::uint8_t> Frame(int index) const { return frames.at(index); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    int width = 0;
    int height = 0;
    std::uint32_t frameRate = 0;
    std::vector<MovieCuePoint> cuePoints;
    std::vector<std::span<const std::uint8_t>> frames;
};

}  // namespace engine
