#pragma once

#include <cstdint>

#include "Common/Utility/CryptoInteger.h"

namespace Zavel::Common::Utility {

using CryptoUInt = CryptoInteger<std::uint32_t>;

}  // namespace Zavel::Common::Utility
