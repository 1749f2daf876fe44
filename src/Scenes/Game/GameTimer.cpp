/*
 * Runs the play's clock by the steps of dt the caller passes in. Each count-down step saves the
 * time left before lowering it, and the whole-second check compares the two, so it describes the
 * latest step only.
 */
#include "Scenes/Game/GameTimer.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game {

void GameTimer::Init(float limitTimeValue, float guideWaitValue) {
    remainingTimer.Value(0.0f);
    prevTime.Value(0.0f);
    elapsedTimer.Value(0.0f);
    missionSuccessTime.Value(0.0f);
    InitLimitTime(limitTimeValue);
    guideWait = guideWaitValue;
    guideTimer = guideWait;
}

void GameTimer::InitLimitTime(float limitTimeValue) {
    limitTime = std::min(limitTimeValue, LimitTimeMax);
    remainingTimer.Value(limitTime);
    prevTime.Value(limitTime);
}

void GameTimer::AddRemainingTime(float time) {
    // Both values are set alike, so a jump never reads as a new second: 95 plus 10 gives 99 in
    // both.
    const float remaining = std::min(RemainingTimer() + time, LimitTimeMax);
    remainingTimer.Value(remaining);
    prevTime.Value(remaining);
}

void GameTimer::UpdateRemainingTimer(float dt) {
    const float before = RemainingTimer();
    prevTime.Value(before);
    remainingTimer.Value(std::max(before - dt, 0.0f));
}

bool GameTimer::IsEndCountDownSecond() const {
    // A step from 5.02 to 4.98 cuts to 5 and 4, a new second below 5; one from 4.98 to 4.96 stays
    // at 4 and doesn't count.
    const int now = static_cast<int>(RemainingTimer());
    return now != static_cast<int>(PrevTime()) && now < PlayEndCountDownTime;
}

void GameTimer::UpdateMissionSuccessTime() {
    missionSuccessTime.Value(ElapsedTime());
    engine::Log::Info(
        engine::Format("UpdateMissionSuccessTime:{0}", static_cast<double>(MissionSuccessTime())));
}

void GameTimer::ResetMissionSuccessTime() {
    missionSuccessTime.Value(0.0f);
    engine::Log::Info("ResetMissionSuccessTime");
}

bool GameTimer::UpdateGuideTimer(float dt) {
    // A count-down that has run out or was ended by hand reports nothing more.
    if (guideTimer <= 0.0f) {
        return false;
    }
    guideTimer -= dt;
    return guideTimer <= 0.0f;
}

}  // namespace Zavel::Scenes::Game
