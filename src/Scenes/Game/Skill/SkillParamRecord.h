#pragma once

#include <type_traits>
#include <variant>

#include "Scenes/Game/Skill/SkillActionParam.h"
#include "Scenes/Game/Skill/SkillActionParamChange.h"
#include "Scenes/Game/Skill/SkillActionParamPassive.h"
#include "Scenes/Game/Skill/SkillSelectParam.h"

namespace Zavel::Scenes::Game::Skill {

// The select record of one skill, of the class its SkillSelect kind names.
using SkillSelectRecord =
    std::variant<SkillSelectParamBase, SkillSelectParamBlockBase, SkillSelectParamBlockAnimation,
                 SkillSelectParamBlockNumber, SkillSelectParamBlockRandom,
                 SkillSelectParamBlockRandomSentence, SkillSelectParamTransAnimation>;

// The action record of one skill, of the class its SkillAction kind names.
using SkillActionRecord =
    std::variant<SkillActionParamBase, SkillActionParamDelete, SkillActionParamDeleteCreate,
                 SkillActionParamBomb, SkillActionParamCreateBlock, SkillActionParamInstantBonus,
                 SkillActionParamMainBlockOtherDelete, SkillActionParamRandom,
                 SkillActionParamReplenish, SkillActionParamChange, SkillActionParamChangeChain,
                 SkillActionParamChangeDelete, SkillActionParamChangeExplosion,
                 SkillActionParamChangeReplenish, SkillActionParamJustBlockCount,
                 SkillActionParamPassiveChainBuff, SkillActionParamPassiveComboBonus,
                 SkillActionParamPassiveExplosionBonus, SkillActionParamPassiveExplosionBuff,
                 SkillActionParamPassiveReplenishBonus, SkillActionParamPassiveChainBonus,
                 SkillActionParamPassiveStartFeverBonus>;

// The record seen as R, when its class is R or derives from it (a Tivna01 record as a
// SkillActionParamChange); null otherwise.
template <class R, class Variant>
const R* RecordAs(const Variant& record) {
    return std::visit(
        [](const auto& held) -> const R* {
            if constexpr (std::is_base_of_v<R, std::remove_cvref_t<decltype(held)>>) {
                return &held;
            } else {
                return nullptr;
            }
        },
        record);
}

}  // namespace Zavel::Scenes::Game::Skill
