#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game {

// A 2D point of a tuning file, written {"x": .., "y": ..}.
struct PointParam {
    float x = 0.0f;
    float y = 0.0f;

    engine::Vec2 ToVec2() const { return {x, y}; }

    template <class Self = PointParam>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("x", &Self::x),
                          Zavel::Common::Json::Field("y", &Self::y)};
    }
};

}  // namespace Zavel::Scenes::Game
