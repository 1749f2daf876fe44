#pragma once

#include <cstdint>

#include "Scenes/Game/GameCalcFever.h"

namespace Zavel::Scenes::Game {

// The fever record: the gauge towards the next fever, and the timer of a running one.
class GameFever {
public:
    virtual ~GameFever() = default;
    virtual bool IsFeverPointMax() const = 0;
    virtual void Init(const GameParam* gameParam, const GameFeverParam& feverParam);

    std::int32_t CalcFeverPoint(const Blocks::BlockList& list) const {
        return calcFever.CalcFeverPoint(list);
    }
    // True when the gauge is full and fever must start now; nothing while fever runs.
    bool AddFeverPoint(const Blocks::BlockList& list);
    // True on the step that ends the running fever.
    virtual bool UpdateFever(float dt) = 0;

    float GetFeverGaugeRate() const;
    void SetFeverGaugeRate(float rate);
    void StartFever();
    void EndFever();

    bool IsFever() const { return isFever; }
    float FeverBonusTime() const { return feverBonusTime; }
    std::int32_t FeverPoint() const { return feverPoint; }
    std::int32_t FeverPointMax() const { return feverPointMax; }
    float FeverTimer() const { return feverTimer; }
    float FeverTime() const { return feverTime; }

protected:
    virtual bool addFeverPoint(std::int32_t value) = 0;

    GameCalcFever calcFever;
    bool isFever = false;
    std::int32_t feverPoint = 0;
    std::int32_t feverPointMax = 100;
    float feverTimer = 0.0f;
    float feverTime = 10.0f;
    float feverBonusTime = 5.0f;
};

// Single play's fever: the gauge of each fever from the tuning, the last one repeating; the
// points that overfill a gauge are lost.
class GameFeverSingle : public GameFever {
public:
    bool IsFeverPointMax() const override { return feverPoint >= feverPointMax; }
    void Init(const GameParam* gameParam, const GameFeverParam& feverParam) override;
    bool UpdateFever(float dt) override;
    int FeverPointIndex() const { return feverPointIndex; }

protected:
    bool addFeverPoint(std::int32_t value) override;

private:
    void setFeverPointIndex(int index);

    const GameFeverParam* feverParam = nullptr;
    int feverPointIndex = 0;
};

}  // namespace Zavel::Scenes::Game
