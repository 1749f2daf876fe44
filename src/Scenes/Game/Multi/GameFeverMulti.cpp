#include "Scenes/Game/Multi/GameFeverMulti.h"

#include <algorithm>

#include "Scenes/Game/GameMultiInfo.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game {

void GameFeverMulti::Init(const GameParam* gameParam, const GameFeverParam& feverParam) {
    GameFever::Init(gameParam, feverParam);
    if (const GameMultiInfo* info = gameParam ? gameParam->GetGameMultiInfo() : nullptr) {
        // A limit of 0 reads as an empty gauge, which the gauge's rate already guards.
        feverPointMax = std::max(info->FeverPointMax(), 0);
        feverTime = std::max(info->FeverTime(), 0.0f);
    }
    feverBonusTime = 0;
}

bool GameFeverMulti::UpdateFever(float dt) {
    if (isFever) {
        feverTimer = std::max(0.0f, feverTimer - dt);
    }
    return false;
}

}  // namespace Zavel::Scenes::Game
