#pragma once

#include "Common/Utility/CryptoFloat.h"

namespace Zavel::Scenes::Game {

// The play's clock in seconds: the limit, the time left (0 to 99), the time played and when the
// main mission was last achieved.
class GameTimer {
public:
    static constexpr float LimitTimeMax = 99.0f;
    // The count-down sound plays on each whole second below this.
    static constexpr int PlayEndCountDownTime = 5;

    void Init(float limitTimeValue, float guideWaitValue);
    // The limit and the time left become min(limit, 99).
    void InitLimitTime(float limitTimeValue);
    // A jump, not a count-down step: the time left before it is forgotten. The limit stays, so
    // the rate may exceed 1.
    void AddRemainingTime(float time);
    void UpdateRemainingTimer(float dt);
    void UpdateElapsedTimer(float dt) { elapsedTimer.Value(elapsedTimer.Value() + dt); }

    bool IsTimeUp() const { return RemainingTimer() <= 0.0f; }
    bool IsPlayEndCountDown() const { return RemainingTimer() <= 5.0f; }
    // The latest count-down step entered a new whole second below the count-down time.
    bool IsEndCountDownSecond() const;

    void UpdateMissionSuccessTime();
    void ResetMissionSuccessTime();

    void StartGuideTimer() { guideTimer = guideWait; }
    void EndGuideTimer() { guideTimer = 0.0f; }
    // True on the one step that ends a running guide count-down.
    bool UpdateGuideTimer(float dt);

    float LimitTime() const { return limitTime; }
    float RemainingTimer() const { return remainingTimer.Value(); }
    float PrevTime() const { return prevTime.Value(); }
    float RemainingTimerRate() const { return RemainingTimer() / limitTime; }
    float ElapsedTime() const { return elapsedTimer.Value(); }
    float MissionSuccessTime() const { return missionSuccessTime.Value(); }

private:
    float guideWait = 0.0f;
    float guideTimer = 0.0f;
    float limitTime = 0.0f;
    Zavel::Common::Utility::CryptoFloat remainingTimer{0.0f};
    Zavel::Common::Utility::CryptoFloat prevTime{0.0f};
    Zavel::Common::Utility::CryptoFloat elapsedTimer{0.0f};
    Zavel::Common::Utility::CryptoFloat missionSuccessTime{0.0f};
};

}  // namespace Zavel::Scenes::Game
