#include "engine/movie/movie_file.h"

#include <algorithm>

namespace engine {
namespace {

// Layout, little-endian:
//   "ZVMV", u16 version (1), u16 cue-point count,
//   u32 frame width, u32 frame height, u32 frame count (at least 1),
//   u32 frame rate in thousandths of a frame per second,
//   per cue point: u8 name length, the name (UTF-8), u32 time in milliseconds,
//   per frame: u32 size, a PNG image of exactly the frame size.
// Nothing may follow the last frame.

// Larger than any movie the game shows; refusing earlier keeps a corrupt header from
// asking for gigabytes of texture.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint32_t kMaxFrameRate = 1'000'000;  // 1000 fps

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data(data) {}

    std::size_t Remaining() const { return data.size() - offset; }
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > Remaining()) {
            throw MovieFormatError("movie data is truncated at byte " +
                                   std::to_string(data.size()));
        }
        auto part = data.subspan(offset, count);
        offset += count;
        return part;
    }
    std::uint32_t Number(std::size_t size) {
        std::uint32_t value = 0;
        auto bytes = Take(size);
        for (std::size_t i = size; i-- > 0;) {
            value = (value << 8) | bytes[i];
        }
        return value;
    }

private:
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
};

[[noreturn]] void Fail(const std::string& why) {
    throw MovieFormatError("movie data: " + why);
}

}  // namespace

MovieFile::MovieFile(std::shared_ptr<const std::vector<std::uint8_t>> data)
    : bytes(std::move(data)) {
    if (!bytes) {
        Fail("none given");
    }
    Reader r(*bytes);
    auto magic = r.Take(kMovieMagic.size());
    if (!std::equal(magic.begin(), magic.end(), kMovieMagic.begin())) {
        Fail("not a movie file");
    }
    if (std::uint32_t version = r.Number(2); version != kMovieVersion) {
        Fail("version " + std::to_string(version) + " is not " + std::to_string(kMovieVersion));
    }
    std::uint32_t cueCount = r.Number(2);
    std::uint32_t w = r.Number(4);
    std::uint32_t h = r.Number(4);
    std::uint32_t frameCount = r.Number(4);
    frameRate = r.Number(4);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        Fail("frame size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range");
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    if (frameRate == 0 || frameRate > kMaxFrameRate) {
        Fail("frame rate " + std::to_string(frameRate) + "/1000 is out of range");
    }
    if (frameCount == 0) {
        Fail("no frames");
    }
    for (std::uint32_t i = 0; i < cueCount; ++i) {
        auto name = r.Take(r.Number(1));
        MovieCuePoint cue{std::string(name.begin(), name.end()), r.Number(4)};
        // Authoring tools pad names with NULs; nobody means them as part of the name.
        while (!cue.name.empty() && cue.name.back() == '\0') {
            cue.name.pop_back();
        }
        if (std::uint64_t{cue.timeMilliseconds} * frameRate >
            std::uint64_t{frameCount} * 1'000'000) {
            Fail("cue point '" + cue.name + "' lies after the end");
        }
        cuePoints.push_back(std::move(cue));
    }
    std::stable_sort(cuePoints.begin(), cuePoints.end(), [](const auto& a, const auto& b) {
        return a.timeMilliseconds < b.timeMilliseconds;
    });
    if (frameCount > r.Remaining() / 4) {
        Fail(std::to_string(frameCount) + " frames cannot fit in " + std::to_string(r.Remaining()) +
             " bytes");
    }
    frames.reserve(frameCount);
    for (std::uint32_t i = 0; i < frameCount; ++i) {
        frames.push_back(r.Take(r.Number(4)));
    }
    if (r.Remaining() != 0) {
        Fail(std::to_string(r.Remaining()) + " bytes after the last frame");
    }
}

}  // namespace engine
