#pragma once

namespace Zavel::Scenes::Game {

// What the combo needs of the play's manager tuning: the cap and the countdown by count.
class IGameComboParam {
public:
    virtual ~IGameComboParam() = default;
    virtual int ComboMax() const = 0;
    // Whole seconds a combo of this count lasts.
    virtual int GetComboLimitTime(int comboNum) const = 0;
};

}  // namespace Zavel::Scenes::Game
