#pragma once

#include <string>

namespace engine {

// A font as a bundle names it: the resource the render layer loads the font file by
// (Font::Load). Description form: "resource <name>".
struct FontAsset {
    std::string name;
    std::string resourceName;
};

}  // namespace engine
