#pragma once

#include <string_view>

namespace Zavel::Common::Network::Http {

// Whether `path`, which may come from server data, names a file below the content-server root
// and nothing else: relative, no way up, no empty or "." segment, no control character,
// backslash, query, fragment or escape that would change what is asked for.
bool IsContentPath(std::string_view path);

}  // namespace Zavel::Common::Network::Http
