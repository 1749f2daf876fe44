#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A random (version 4) GUID. The bytes are kept in the order they are written.
class Guid {
public:
    using Value = std::array<std::uint8_t, 16>;

    explicit Guid(const Value& bytes) : bytes(bytes) {}

    // 122 bits from the cryptographic generator; the version and variant bits are set.
    static Guid NewRandom();

    // 32 lower-case hexadecimal digits ("N" form).
    std::string ToStringN() const;
    // 8-4-4-4-12 digits joined by hyphens ("D" form).
    std::string ToStringD() const;

    const Value& Data() const { return bytes; }
    bool operator==(const Guid&) const = default;

private:
    Value bytes;
};

}  // namespace engine
