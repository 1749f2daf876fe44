#include "Scenes/Game/GameScoreParam.h"

namespace Zavel::Scenes::Game {

const GameScoreParam::SkillBonusParam* GameScoreParam::GetSkillBonusParam(
    GameScoreType type) const {
    const std::optional<SkillBonusParam>* params[] = {
        &skillBonusParam01, &skillBonusParam02, &skillBonusParam03, &skillBonusParam04,
        &skillBonusParam05, &skillBonusParam06, &skillBonusParam07, &skillBonusParam08,
        &skillBonusParam09, &skillBonusParam10};
    const int index = static_cast<int>(type) - static_cast<int>(GameScoreType::SkillDelete01);
    if (index < 0 || index >= 10) {
        return nullptr;
    }
    const auto& param = *params[index];
    return param ? &*param : nullptr;
}

}  // namespace Zavel::Scenes::Game
