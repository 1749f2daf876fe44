#pragma once

#include <string_view>

namespace Zavel::Scenes::Title {

// Opens `url` in the browser only when it is an https address: support pages come from the
// server, and a plain or other address is refused and logged.
bool OpenSecureUrl(std::string_view url);

}  // namespace Zavel::Scenes::Title
