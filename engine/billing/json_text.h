#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The few JSON texts the test store writes: a quoted, escaped string and an array of them.
// UTF-8 passes through unchanged; quotes, backslashes and control characters are escaped.
std::string JsonString(std::string_view text);
std::string JsonStringArray(const std::vector<std::string>& texts);

}  // namespace engine
