/*
 * Decides whether a category rule applies to a block: the category must be listed, then a draw
 * must succeed.
 */
#include "Scenes/Game/Skill/SkillSelectParam.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

bool SkillSelectParamBlockRandom::ProbCharas::CheckChara(const std::string& category) const {
    return categries &&
           std::find(categries->begin(), categries->end(), category) != categries->end();
}

bool SkillSelectParamBlockRandom::ProbCharas::CheckProb(const std::string& category) const {
    if (prob < 1 || !CheckChara(category)) {
        return false;
    }
    // A prob of 2500 passes about one draw in four.
    return engine::Random::Shared().Range(0, 10000) < prob;
}

}  // namespace Zavel::Scenes::Game::Skill
