#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Movie files and PNG images made in memory for the tests.
namespace movie_fixture {

using Bytes = std::vector<std::uint8_t>;
using Rgba = std::array<std::uint8_t, 4>;

// A PNG image of one colour.
Bytes Png(int width, int height, Rgba colour);

// The colour of frame k of the movies Movie() makes.
Rgba FrameColour(int k);

// The fields of a movie file, written as they are, so tests can write wrong ones.
struct Layout {
    std::uint16_t version = 1;
    std::uint32_t width = 4;
    std::uint32_t height = 2;
    std::optional<std::uint32_t> frameCount;  // default: frames.size()
    std::uint32_t frameRate = 10000;          // thousandths of a frame per second
    std::vector<std::pair<std::string, std::uint32_t>> cuePoints;  // name, milliseconds
    std::vector<Bytes> frames;
};
Bytes Write(const Layout& layout);

// A 4 × 2 movie of `frames` one-colour frames (FrameColour) at `frameRate` / 1000 fps.
Bytes Movie(int frames, std::uint32_t frameRate = 10000,
            std::vector<std::pair<std::string, std::uint32_t>> cuePoints = {});

}  // namespace movie_fixture
