#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Scenes/Game/GameCharaParam.h"

namespace Zavel::Scenes::Game {

// Three plain characters "chara0".."chara2", the first the main one.
inline std::vector<GameCharaParam> ThreeCharaParams() {
    std::vector<GameCharaParam> params;
    for (int i = 0; i < 3; ++i) {
        GameCharaParam param;
        param.Init(0, "chara" + std::to_string(i), "", i, 0, 1, {}, {}, false, true, -1);
        params.push_back(std::move(param));
    }
    return params;
}

}  // namespace Zavel::Scenes::Game
