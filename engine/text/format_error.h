#pragma once

#include <stdexcept>

namespace engine {

// A number pattern that cannot be applied (FormatNumber). Format keeps an item
// with such a pattern as written instead.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
