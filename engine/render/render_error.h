#pragma once

#include <stdexcept>

namespace engine {

// A failure of the render layer with a message fit for the log: image bytes that do not
// decode, textures that do not fit an atlas, a font file that is missing.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
