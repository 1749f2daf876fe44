#pragma once

#include <stdexcept>

namespace engine {

// A format text that does not fit its arguments, or a number pattern that
// cannot be applied. The text widget catches it and keeps its previous text.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
