#pragma once

#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game {

class GameParam;
class IGameComboParam;

// The combo: quick deletions raise the count, each restarting a countdown whose length depends
// on the count; the count falls to 0 when it runs out. The game manager adds and steps it.
class GameCombo {
public:
    void Init(const GameParam& gameParam, const IGameComboParam& param);
    void AddComboNum(int num);
    // A running combo starts its countdown afresh.
    void ResetComboTimer();
    void UpdateTimer(float dt);

    int MaxComboNum() const { return maxComboNum.Value(); }
    int ComboNum() const { return comboNum.Value(); }
    // The count without the cap, for the skills' combo bonus.
    int SkillComboNum() const { return skillComboNum.Value(); }
    float ComboTimer() const { return comboTimer.Value(); }
    float ComboExtTime() const { return comboExtTime.Value(); }

private:
    const IGameComboParam* managerParam = nullptr;
    Zavel::Common::Utility::CryptoInt maxComboNum{0};
    Zavel::Common::Utility::CryptoInt comboNum{0};
    Zavel::Common::Utility::CryptoInt skillComboNum{0};
    Zavel::Common::Utility::CryptoFloat comboTimer{0.0f};
    Zavel::Common::Utility::CryptoFloat comboExtTime{0.0f};
};

}  // namespace Zavel::Scenes::Game
