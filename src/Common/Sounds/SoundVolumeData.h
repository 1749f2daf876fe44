#pragma once

#include <string>

#include "Common/Sounds/SoundType.h"

namespace Zavel::Common::Sounds {

// One type's volume as the step the player sees, 0 to 10.
class SoundVolumeData {
public:
    static constexpr int displayScale = 10;
    static constexpr int max = 10;
    static constexpr int min = 0;

    // Rounded to the nearest step, so that a stored 0.3 (0.30000001) reads back as 3.
    SoundVolumeData(SoundType type, float volume);

    SoundType Type() const { return type; }
    float GetVolumeValue() const { return static_cast<float>(displayValue) / displayScale; }
    std::string DisplayValue() const { return std::to_string(displayValue); }
    bool Increase();
    bool Decrease();

private:
    SoundType type;
    int displayValue;
};

}  // namespace Zavel::Common::Sounds
