#pragma once

#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// Only coins and gems pay for a setup; any other kind is a programming error and throws.
[[noreturn]] void ThrowUnsupportedMoneyType(
    Zavel::Common::Network::Http::Protocol::Data::ItemType type);

}  // namespace Zavel::Scenes::Common::PuzzleSetup
