#pragma once

#include <stdexcept>

namespace engine {

// A bundle or an asset description that cannot be read as given, with a message fit for the
// log: a damaged file, a description with a bad line, a sprite outside its texture.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
