#pragma once

#include <string>
#include <string_view>

namespace localserver {

// The API path of a request target: the query cut off and every leading "/" dropped, since
// the client reaches some paths with "//" after the host.
std::string NormalizePath(std::string_view target);

}  // namespace localserver
