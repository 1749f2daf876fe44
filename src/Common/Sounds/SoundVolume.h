#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Sounds {

// The player's three volumes as stored, each a step divided by 10 (0 to 1).
struct SoundVolume {
    static constexpr float Default = 0.7f;
    static constexpr float Max = 1;
    static constexpr float Min = 0;

    float BGM = Default;
    float SE = Default;
    float Voice = Default;

    static SoundVolume CreateDefault() { return SoundVolume{}; }

    template <class Self = SoundVolume>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("BGM", &Self::BGM), Json::Field("SE", &Self::SE),
                          Json::Field("Voice", &Self::Voice)};
    }
};

}  // namespace Zavel::Common::Sounds
