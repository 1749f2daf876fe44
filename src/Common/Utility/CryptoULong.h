#pragma once

#include <cstdint>

#include "Common/Utility/CryptoInteger.h"

namespace Zavel::Common::Utility {

using CryptoULong = CryptoInteger<std::uint64_t>;

}  // namespace Zavel::Common::Utility
