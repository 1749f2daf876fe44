/*
 * Runs the fever cycle: deleted blocks fill a gauge, a full gauge calls for fever, and a timer
 * then counts the fever down. AddFeverPoint and UpdateFever only report these moments by returning
 * true; the caller has to answer with StartFever or EndFever. The base class keeps the gauge and
 * timer, while GameFeverSingle picks each gauge's size from the tuning.
 */
#include "Scenes/Game/GameFever.h"

#include <algorithm>
#include <limits>

#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

void GameFever::Init(const GameParam* gameParam, const GameFeverParam& feverParam) {
    calcFever.Init(gameParam, feverParam);
    feverPoint = 0;
    feverTimer = 0.0f;
    isFever = false;
}

bool GameFever::AddFeverPoint(const Blocks::BlockList& list) {
    if (isFever) {
        return false;
    }
    return addFeverPoint(CalcFeverPoint(list));
}

float GameFever::GetFeverGaugeRate() const {
    if (isFever) {
        // During fever the same gauge shows the time left, so it drains: 4 of 10 seconds gives
        // 0.4.
        return feverTime > 0.0f ? feverTimer / feverTime : 0.0f;
    }
    return feverPointMax > 0 ? static_cast<float>(feverPoint) / static_cast<float>(feverPointMax)
                             : 0.0f;
}

void GameFever::SetFeverGaugeRate(float rate) {
    if (isFever) {
        feverTimer = feverTime * rate;
    } else {
        // The fraction is cut off, so half of a 25 point gauge is 12. Filling the gauge this way
        // does not report it as full; only AddFeverPoint does.
        feverPoint = static_cast<std::int32_t>(static_cast<float>(feverPointMax) * rate);
    }
}

void GameFever::StartFever() {
    isFever = true;
    feverPoint = 0;
    feverTimer = feverTime;
}

void GameFever::EndFever() {
    isFever = false;
    feverPoint = 0;
    feverTimer = 0.0f;
}

void GameFeverSingle::Init(const GameParam* gameParam, const GameFeverParam& param) {
    GameFever::Init(gameParam, param);
    // Stored before setFeverPointIndex, which reads the gauge sizes through it. The tuning must
    // outlive this object.
    feverParam = &param;
    setFeverPointIndex(0);
    // Without a gameParam both times keep their current values, which are 10 and 5 seconds on a
    // new object.
    if (gameParam) {
        const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
        feverTime = static_cast<float>(param.feverDefaultTime) +
                    (abilities ? abilities->GetFeverTimeBonus() : 0.0f);
        feverBonusTime = static_cast<float>(param.feverBonusTime);
    }
}

void GameFeverSingle::setFeverPointIndex(int index) {
    const auto& maxs = feverParam->feverPointMaxs;
    if (maxs.empty()) {
        // No gauge sizes: the gauge never fills.
        feverPointIndex = 0;
        feverPointMax = std::numeric_limits<std::int32_t>::max();
        return;
    }
    // Stops at the last size: with three sizes the index runs 0, 1, 2, 2.
    feverPointIndex = std::min(index, static_cast<int>(maxs.size()) - 1);
    feverPointMax = maxs[static_cast<std::size_t>(feverPointIndex)];
}

bool GameFeverSingle::addFeverPoint(std::int32_t value) {
    feverPoint = WrapMath::Add32(feverPoint, value);
    if (!IsFeverPointMax()) {
        return false;
    }
    // The next gauge's size applies at once, while the old points stay until StartFever clears
    // them. Reading the rate in between would mix the two: 100 points against a next size of 200
    // gives 0.5.
    setFeverPointIndex(feverPointIndex + 1);
    return true;
}

bool GameFeverSingle::UpdateFever(float dt) {
    if (!isFever) {
        return false;
    }
    feverTimer -= dt;
    // Stays true on later steps too, until EndFever clears the flag.
    return feverTimer <= 0.0f;
}

}  // namespace Zavel::Scenes::Game
