#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"

namespace Zavel::Scenes::Game {

class GameParam;

// What the game manager asks of the play's HUD.
class IUIManager {
public:
    virtual ~IUIManager() = default;
    // onReady runs once the HUD has placed its parts.
    virtual void Init(const GameParam& gameParam, std::function<void()> onReady) = 0;
    virtual void UpdateProc(float dt) = 0;
    virtual void SetPause(bool pause) = 0;
    virtual void SetFever(bool isFever) = 0;
    virtual void SetFeverGaugeRate(float rate) = 0;
    virtual void SetTime(float remainingTime, float rate, bool number) = 0;
    virtual void SetCombo(int comboNum, float comboTimer) = 0;
    virtual void PlayComboAnime() = 0;
    virtual void SetScore(std::int64_t score) = 0;
    virtual void SetFeverScore(std::int64_t score) = 0;
    virtual void SetPlayEndCountDown(bool visible) = 0;
    virtual void InitMissionClearTarget(const GameParam& gameParam) = 0;
    virtual void SetPauseInteractable(bool interactable) = 0;
    virtual void HidePauseDialog() = 0;
    virtual void SetAfter(bool isAfter) = 0;
    virtual void SetSkill(bool isSkill) = 0;
    virtual void PlayFirstAnime() = 0;
    virtual void SetCharaSkillGaugeCheck(bool check) = 0;
    virtual engine::Vec3 GetCoinPos() const = 0;
    virtual engine::Vec3 GetMultiCoinPos() const = 0;
    // The board's centre on the play field.
    virtual engine::Vec3 GetCenterPos() const = 0;
};

}  // namespace Zavel::Scenes::Game
