#pragma once

#include <stdexcept>

namespace Zavel::Common::Json {

// Every failure of the JSON reader, writer or mapping. The message says what
// went wrong; it never quotes the text that was being read.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zavel::Common::Json
