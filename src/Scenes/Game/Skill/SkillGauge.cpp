/*
 * Keeps a skill's charge as a whole number and converts it to and from a rate.
 */
#include "Scenes/Game/Skill/SkillGauge.h"

#include <cmath>

namespace Zavel::Scenes::Game::Skill {

void SkillGauge::Init(std::int32_t max) {
    gauge.Value(0);
    gaugeMax.Value(max);
    isPrevGaugeMax = false;
}

float SkillGauge::Rate() const {
    const std::int32_t max = GaugeMax();
    return max == 0 ? 0.0f : static_cast<float>(Gauge()) / static_cast<float>(max);
}

// Rounds down, so a maximum of 7 at rate 0.5 stores 3; only a rate of 1 fills the gauge.
void SkillGauge::Rate(float rate) {
    gauge.Value(static_cast<std::int32_t>(std::floor(static_cast<float>(GaugeMax()) * rate)));
}

void SkillGauge::AddGauge(std::int32_t value) {
    // Summed in 64 bits, so a large addition cannot overflow before it is cut to the maximum.
    const std::int64_t sum = static_cast<std::int64_t>(Gauge()) + value;
    gauge.Value(sum >= GaugeMax() ? GaugeMax() : static_cast<std::int32_t>(sum));
}

void SkillGauge::Update(float) {
    isPrevGaugeMax = IsGaugeMax();
}

}  // namespace Zavel::Scenes::Game::Skill
