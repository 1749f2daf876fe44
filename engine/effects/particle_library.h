#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/effects/particle_settings.h"

namespace engine {

class ParticleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Named particle settings read from `.particles` text (content/particles/README.md).
class ParticleLibrary {
public:
    // Throws ParticleFormatError naming the file and line; nothing is added then.
    void Parse(std::string_view text, std::string_view fileName);
    // Null when no system has that name.
    const ParticleSettings* Find(std::string_view name) const;
    std::size_t Size() const { return systems.size(); }

private:
    std::map<std::string, ParticleSettings, std::less<>> systems;
};

}  // namespace engine
