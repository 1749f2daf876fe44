/*
 * Looks up the bonus parameter of a delete skill and checks the authored numbers for values the
 * score code cannot work with.
 */
#include "Scenes/Game/GameScoreParam.h"

namespace Zavel::Scenes::Game {

const GameScoreParam::SkillBonusParam* GameScoreParam::GetSkillBonusParam(
    GameScoreType type) const {
    const std::optional<SkillBonusParam>* params[] = {
        &skillBonusParam01, &skillBonusParam02, &skillBonusParam03, &skillBonusParam04,
        &skillBonusParam05, &skillBonusParam06, &skillBonusParam07, &skillBonusParam08,
        &skillBonusParam09, &skillBonusParam10};
    // Relies on the ten SkillDelete types having consecutive values: SkillDelete03 gives index 2,
    // which is skillBonusParam03.
    const int index = static_cast<int>(type) - static_cast<int>(GameScoreType::SkillDelete01);
    if (index < 0 || index >= 10) {
        return nullptr;
    }
    const auto& param = *params[index];
    // Points into this object, so it is valid only while the tuning lives and the parameter is not
    // reset.
    return param ? &*param : nullptr;
}

// Reports the first fault found, not all of them.
std::optional<std::string> GameScoreParam::FindTuningFault() const {
    if (comboBonus.empty()) {
        return "comboBonus is empty";
    }
    if (scoreMax < 1 || scoreMax > 2147483647) {
        return "scoreMax is outside 1 to 2147483647";
    }
    if (sizeBonusEnableSize < 0) {
        return "sizeBonusEnableSize is negative";
    }
    return std::nullopt;
}

}  // namespace Zavel::Scenes::Game
