#pragma once

#include "Common/Utility/CryptoBool.h"
#include "Common/Utility/CryptoFloat.h"

namespace Zavel::Scenes::Game::Blocks {

// A skill's multiplier on the gauge a block gives, applied once and then reset.
class BlockSkillGaugeUpRatio {
public:
    float Ratio() const { return ratio.Value(); }
    void Ratio(float value) { ratio.Value(value); }
    bool IsActive() const { return isActive.Value(); }
    void IsActive(bool value) { isActive.Value(value); }

    void Set(float value) {
        isActive.Value(true);
        ratio.Value(value);
    }
    void Reset() {
        isActive.Value(false);
        ratio.Value(1.0f);
    }
    // Truncated toward zero when active; the gauge unchanged otherwise.
    int Calc(int gauge) const {
        return IsActive() ? static_cast<int>(static_cast<float>(gauge) * Ratio()) : gauge;
    }

private:
    Zavel::Common::Utility::CryptoFloat ratio{0.0f};
    Zavel::Common::Utility::CryptoBool isActive{false};
};

}  // namespace Zavel::Scenes::Game::Blocks
