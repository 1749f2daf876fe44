/*
 * Tells apart the three kinds of sound that have separate volumes.
 */
#pragma once

namespace Zavel::Common::Sounds {

enum class SoundType { BGM = 0, SE = 1, Voice = 2 };

}  // namespace Zavel::Common::Sounds
