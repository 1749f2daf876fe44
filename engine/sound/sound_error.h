#pragma once

#include <stdexcept>

namespace engine {

// Bad sound content (a cue sheet, an audio file, the configuration) or misuse of the
// sound engine. The message says what was wrong and where.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
