/*
 * Converts a stored volume to a whole step, 0.7 becoming 7, and moves it by one.
 */
#include "Common/Sounds/SoundVolumeData.h"

#include <cmath>

namespace Zavel::Common::Sounds {

SoundVolumeData::SoundVolumeData(SoundType type, float volume)
    : type(type), displayValue(static_cast<int>(std::lround(volume * displayScale))) {}

bool SoundVolumeData::Increase() {
    // At step 10 nothing changes, and false tells the caller so.
    if (displayValue >= max) {
        return false;
    }
    ++displayValue;
    return true;
}

bool SoundVolumeData::Decrease() {
    if (displayValue <= min) {
        return false;
    }
    --displayValue;
    return true;
}

}  // namespace Zavel::Common::Sounds
