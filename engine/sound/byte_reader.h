#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/sound/sound_error.h"

namespace engine {

// Reads little-endian fields of sound files; running past the end throws a SoundError
// that names the file kind and the offset, so truncated content never reads stray bytes.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> data, std::string what)
        : data(data), what(std::move(what)) {}

    std::size_t Offset() const { return offset; }
    std::size_t Remaining() const { return data.size() - offset; }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > Remaining()) {
            Fail("truncated at byte " + std::to_string(data.size()));
        }
        auto part = data.subspan(offset, count);
        offset += count;
        return part;
    }
    std::uint8_t U8() { return Take(1)[0]; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    std::uint64_t U64() { return Number(8); }

    [[noreturn]] void Fail(const std::string& why) const { throw SoundError(what + ": " + why); }

private:
    std::uint64_t Number(std::size_t size) {
        std::uint64_t value = 0;
        auto bytes = Take(size);
        for (std::size_t i = size; i-- > 0;) {
            value = (value << 8) | bytes[i];
        }
        return value;
    }

    std::span<const std::uint8_t> data;
    std::string what;
    std::size_t offset = 0;
};

}  // namespace engine
