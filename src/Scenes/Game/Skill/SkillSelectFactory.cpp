/*
 * Turns the select kind into a new strategy object owned by the caller. The object is not ready
 * yet: its Init has to run before Prepare, and Prepare before Select.
 */
#include "Scenes/Game/Skill/SkillSelectFactory.h"

#include "Scenes/Game/Skill/SkillSelectBlockAll.h"
#include "Scenes/Game/Skill/SkillSelectBlockAniamtion.h"
#include "Scenes/Game/Skill/SkillSelectBlockNumber.h"
#include "Scenes/Game/Skill/SkillSelectBlockRandom.h"
#include "Scenes/Game/Skill/SkillSelectBlockRandomSentence.h"
#include "Scenes/Game/Skill/SkillSelectTransAnimation.h"

namespace Zavel::Scenes::Game::Skill {

std::unique_ptr<SkillSelectBase> MakeSkillSelect(SkillSelect kind) {
    switch (kind) {
        case SkillSelect::BlockAnimation:
            return std::make_unique<SkillSelectBlockAniamtion>();
        case SkillSelect::BlockRandom:
            return std::make_unique<SkillSelectBlockRandom>();
        case SkillSelect::BlockNumber:
            return std::make_unique<SkillSelectBlockNumber>();
        case SkillSelect::BlockAll:
            return std::make_unique<SkillSelectBlockAll>();
        case SkillSelect::BlockRandomSentence:
            return std::make_unique<SkillSelectBlockRandomSentence>();
        case SkillSelect::TransAnimation:
            return std::make_unique<SkillSelectTransAnimation>();
        case SkillSelect::None:
            // None leaves the switch and gets the plain base strategy, as does a value outside the
            // enumerators, so the result is never null. Without a default label, compilers can
            // warn about a kind that has no case.
            break;
    }
    return std::make_unique<SkillSelectBase>();
}

}  // namespace Zavel::Scenes::Game::Skill
