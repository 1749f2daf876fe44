#pragma once

#include <cstdint>

#include "Common/Utility/CryptoInteger.h"

namespace Zavel::Common::Utility {

using CryptoLong = CryptoInteger<std::int64_t>;

}  // namespace Zavel::Common::Utility
