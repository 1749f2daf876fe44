#pragma once

#include <vector>

#include "Scenes/Game/GameCharaParam.h"

namespace Zavel::Scenes::Game {

// The characters of a play by character index, the main character first.
class GameCharaInfo {
public:
    GameCharaInfo() = default;
    explicit GameCharaInfo(std::vector<GameCharaParam> params) { Init(std::move(params)); }
    void Init(std::vector<GameCharaParam> params) { charaParams = std::move(params); }

    const GameCharaParam* MainCharaParam() const {
        return charaParams.empty() ? nullptr : &charaParams.front();
    }
    int MainCharaIndex() const;
    // None for -1 and for any index the play has no character at.
    const GameCharaParam* GetParam(int index) const;
    const std::vector<GameCharaParam>& CharaParams() const { return charaParams; }
    int Count() const { return static_cast<int>(charaParams.size()); }

private:
    std::vector<GameCharaParam> charaParams;
};

}  // namespace Zavel::Scenes::Game
