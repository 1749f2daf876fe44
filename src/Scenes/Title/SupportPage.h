#pragma once

#include <string_view>

namespace Zavel::Scenes::Title {

// Opens a support page the server named, as OpenSecureUrl does; when no browser opens it, an
// OK dialog tells the player why and shows the address, since a desktop run opens pages only
// when started with "--open-urls".
void OpenSupportPage(std::string_view url);

}  // namespace Zavel::Scenes::Title
