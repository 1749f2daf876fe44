#pragma once

#include <cstdint>

namespace Zavel::Scenes::Common::Header {

// A player `missing` gems short of a price: the shortage dialog, whose yes opens the gem shop.
void OpenGemShortageDialog(std::int64_t missing);

}  // namespace Zavel::Scenes::Common::Header
