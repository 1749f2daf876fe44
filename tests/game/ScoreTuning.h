#pragma once

#include "Scenes/Game/GameScoreParam.h"

namespace Zavel::Scenes::Game::ScoreTuning {

// A tuning with every formula region within sizes 0 to 60: no bonus below 3, the quadratic add
// score (3 s²) up to 10, its fall to 15, then 4 less per size until the floor of 20 at 49. The
// first delete skill's bonus is 20 %, 30 % above size 5, falling 5 points a size above 8 and
// frozen above 10.
inline GameScoreParam Make() {
    GameScoreParam param;
    param.sizeBonusEnableSize = 3;
    param.sizeBonusTurningPoint01Size = 10;
    param.sizeBonusTurningPoint02Size = 15;
    param.sizeBonusBaseScore = 500;
    param.sizeBonusBlockScoreRate = 100;
    param.sizeBonusAddScoreRate = 3000;
    param.sizeBonusTurningPoint01Rate = 1500;
    param.sizeBonusTurningPoint02Rate = 4000;
    param.sizeBonusAddScoreMin = 20;
    param.skillBonusTurningPoint01Size = 5;
    param.skillBonusTurningPoint02Size = 8;
    param.skillBonusTurningPoint03Size = 10;
    param.skillBonusParam01 = GameScoreParam::SkillBonusParam{200, 300, 50};
    param.comboBonus = {1000, 100, 100, 300};
    return param;
}

}  // namespace Zavel::Scenes::Game::ScoreTuning
