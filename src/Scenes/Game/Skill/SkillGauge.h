#pragma once

#include <cstdint>

#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game::Skill {

// One skill's gauge: fills up to the skill's cost, and remembers whether it was full at the
// skill's last update so that a fresh fill is seen once.
class SkillGauge {
public:
    void Init(std::int32_t max);

    std::int32_t Gauge() const { return gauge.Value(); }
    void Gauge(std::int32_t value) { gauge.Value(value); }
    std::int32_t GaugeMax() const { return gaugeMax.Value(); }
    void GaugeMax(std::int32_t value) { gaugeMax.Value(value); }
    // 0 for a gauge without maximum.
    float Rate() const;
    // `rate` already within [0, 1].
    void Rate(float rate);

    bool IsGaugeMax() const { return Gauge() >= GaugeMax(); }
    bool IsGaugeMaxTrigger() const { return IsGaugeMax() && !isPrevGaugeMax; }
    void AddGauge(std::int32_t value);
    void Update(float dt);

private:
    Zavel::Common::Utility::CryptoInt gauge{0};
    Zavel::Common::Utility::CryptoInt gaugeMax{0};
    bool isPrevGaugeMax = false;
};

}  // namespace Zavel::Scenes::Game::Skill
