#pragma once

#include <functional>
#include <memory>

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Gacha::Performance {

// Runs `start` with a checker of its own that the sound and voice managers can share, and
// counts its loads as one on `outer` (may be null); `outer` learns of their end through a
// watch, since it may be gone by then.
void CountOnShared(
    Zavel::Common::Utility::LoadChecker* outer,
    const std::function<void(const std::shared_ptr<Zavel::Common::Utility::LoadChecker>&)>& start);

}  // namespace Zavel::Scenes::Gacha::Performance
