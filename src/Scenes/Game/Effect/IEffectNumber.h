#pragma once

#include <cstdint>

namespace Zavel::Scenes::Game::Effect {

// An effect that shows a number, such as a gained score.
class IEffectNumber {
public:
    virtual ~IEffectNumber() = default;
    virtual void SetNumber(std::int64_t number) = 0;
};

}  // namespace Zavel::Scenes::Game::Effect
