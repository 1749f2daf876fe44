#pragma once

#include <cstdint>

#include "Common/Utility/CryptoFloat.h"

namespace Zavel::Scenes::Game {

// The play-time and combo-time extensions bought as items, in seconds.
class GameItemInfo {
public:
    // The start answers give both in milliseconds.
    void Init(std::int32_t puzzleExtTimeMs, std::int32_t comboExtTimeMs) {
        puzzleExtTime.Value(static_cast<float>(puzzleExtTimeMs) * 0.001f);
        comboExtTime.Value(static_cast<float>(comboExtTimeMs) * 0.001f);
    }

    float PuzzleExtTime() const { return puzzleExtTime.Value(); }
    float ComboExtTime() const { return comboExtTime.Value(); }

private:
    Zavel::Common::Utility::CryptoFloat puzzleExtTime{0.0f};
    Zavel::Common::Utility::CryptoFloat comboExtTime{0.0f};
};

}  // namespace Zavel::Scenes::Game
