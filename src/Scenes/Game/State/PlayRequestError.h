#pragma once

#include <functional>

#include "Common/Network/Http/RequestOption.h"

namespace Zavel::Scenes::Game {

// The options of every request a play state sends: the defaults, and on error the network
// dialog whose OK runs `leave` (each state then leaves for the title its own way).
Zavel::Common::Network::Http::RequestOption PlayRequestOption(std::function<void()> leave);

}  // namespace Zavel::Scenes::Game
