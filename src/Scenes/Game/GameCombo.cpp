/*
 * Keeps two combo counts that rise together and drop to 0 together when the countdown runs out:
 * one is capped by the tuning, the other only by the int range. Init must come first and its param
 * must outlive the combo, because only a pointer to it is kept.
 */
#include "Scenes/Game/GameCombo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/IGameComboParam.h"

namespace Zavel::Scenes::Game {

void GameCombo::Init(const GameParam& gameParam, const IGameComboParam& param) {
    managerParam = &param;
    comboNum.Value(0);
    skillComboNum.Value(0);
    maxComboNum.Value(0);
    comboTimer.Value(0.0f);
    comboExtTime.Value(gameParam.ItemInfo().ComboExtTime());
}

void GameCombo::AddComboNum(int num) {
    // Held at the 32-bit top rather than wrapping: the skills read it as a count.
    const std::int64_t skill = static_cast<std::int64_t>(SkillComboNum()) + num;
    skillComboNum.Value(
        static_cast<int>(std::min<std::int64_t>(skill, std::numeric_limits<int>::max())));
    // Added in 64 bits so the sum cannot overflow before the cap applies: 98 plus 5 under a cap of
    // 99 gives 99, while the skill count goes on to 103.
    const std::int64_t combo = static_cast<std::int64_t>(ComboNum()) + num;
    comboNum.Value(static_cast<int>(std::min<std::int64_t>(combo, managerParam->ComboMax())));
    if (ComboNum() > MaxComboNum()) {
        maxComboNum.Value(ComboNum());
    }
    // Needs the new count in place, since the time limit is looked up by it.
    ResetComboTimer();
}

void GameCombo::ResetComboTimer() {
    if (ComboNum() > 0) {
        comboTimer.Value(static_cast<float>(managerParam->GetComboLimitTime(ComboNum())) +
                         ComboExtTime());
    }
}

void GameCombo::UpdateTimer(float dt) {
    if (ComboTimer() <= 0.0f) {
        return;
    }
    comboTimer.Value(ComboTimer() - dt);
    if (ComboTimer() <= 0.0f) {
        comboTimer.Value(0.0f);
        // The best count is left alone, so it outlasts the combo that set it.
        comboNum.Value(0);
        skillComboNum.Value(0);
    }
}

}  // namespace Zavel::Scenes::Game
