#include "Common/Utility/CryptoRandom.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace Zavel::Common::Utility {

std::int32_t CryptoRandom::Next() {
    static engine::Random random(
        static_cast<std::uint64_t>(engine::Clock::Current().WallUnixMilliseconds()));
    return random.Range(0, std::numeric_limits<std::int32_t>::max());
}

}  // namespace Zavel::Common::Utility
