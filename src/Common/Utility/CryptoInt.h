#pragma once

#include <cstdint>

#include "Common/Utility/CryptoInteger.h"

namespace Zavel::Common::Utility {

using CryptoInt = CryptoInteger<std::int32_t>;

}  // namespace Zavel::Common::Utility
