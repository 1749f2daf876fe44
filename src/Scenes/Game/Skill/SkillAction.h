/*
 * Gives each skill action kind a fixed number and a text name, so that a kind can be looked up by
 * the name a record carries. The two tables below go together: the enum holds the numbers,
 * EnumNames the spelling of the same kinds. A new kind needs an entry in both.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Game::Skill {

// What a skill does with its blocks; each kind reads its own action record. The passive kinds
// of scene cards start at 1000; no value lies between 19 and 1000.
enum class SkillAction : int {
    Delete = 0,
    Change = 1,
    Bomb = 2,
    // SkillGameParam starts out with this kind, not with the kind of value 0, so a skill record
    // that was never given its pieces through Init reports Absorb.
    Absorb = 3,
    Quessa01 = 4,
    JustBlockCount = 5,
    Vemara01 = 6,
    Wenra02 = 7,
    Tivna01 = 8,
    Ilvy01 = 9,
    // Its action is built on the Change action and reads the same record class,
    // SkillActionParamChange, so a change to that record touches both kinds.
    Brena01 = 10,
    CreateBlock = 11,
    InstantBonus = 12,
    MainBlockOtherDelete = 13,
    Vemara02 = 14,
    Gavra01 = 15,
    Orlea01 = 16,
    Tarvo01 = 17,
    Replenish = 18,
    Davren02 = 19,
    PassiveChainBuff = 1000,
    PassiveComboBonus = 1001,
    PassiveReplenishBonus = 1002,
    PassiveExplosionBonus = 1003,
    PassiveChainBonus = 1004,
    PassiveStartFeverBonus = 1005,
    PassiveExplosionBuff = 1006,
};

// The parameter has no name because its value is never read: its type alone picks this overload
// among the EnumNames functions of other enums.
constexpr auto EnumNames(SkillAction) {
    using Zavel::Common::Json::EnumName;
    using T = SkillAction;
    // The array takes its length from this list, so the compiler does not notice a kind left out.
    // At present 27 enumerators face 27 entries, in the same order.
    return std::array{EnumName{T::Delete, "Delete"},
                      EnumName{T::Change, "Change"},
                      EnumName{T::Bomb, "Bomb"},
                      EnumName{T::Absorb, "Absorb"},
                      EnumName{T::Quessa01, "Quessa01"},
                      EnumName{T::JustBlockCount, "JustBlockCount"},
                      EnumName{T::Vemara01, "Vemara01"},
                      EnumName{T::Wenra02, "Wenra02"},
                      EnumName{T::Tivna01, "Tivna01"},
                      EnumName{T::Ilvy01, "Ilvy01"},
                      EnumName{T::Brena01, "Brena01"},
                      EnumName{T::CreateBlock, "CreateBlock"},
                      EnumName{T::InstantBonus, "InstantBonus"},
                      EnumName{T::MainBlockOtherDelete, "MainBlockOtherDelete"},
                      EnumName{T::Vemara02, "Vemara02"},
                      EnumName{T::Gavra01, "Gavra01"},
                      EnumName{T::Orlea01, "Orlea01"},
                      EnumName{T::Tarvo01, "Tarvo01"},
                      EnumName{T::Replenish, "Replenish"},
                      EnumName{T::Davren02, "Davren02"},
                      EnumName{T::PassiveChainBuff, "PassiveChainBuff"},
                      EnumName{T::PassiveComboBonus, "PassiveComboBonus"},
                      EnumName{T::PassiveReplenishBonus, "PassiveReplenishBonus"},
                      EnumName{T::PassiveExplosionBonus, "PassiveExplosionBonus"},
                      EnumName{T::PassiveChainBonus, "PassiveChainBonus"},
                      EnumName{T::PassiveStartFeverBonus, "PassiveStartFeverBonus"},
                      EnumName{T::PassiveExplosionBuff, "PassiveExplosionBuff"}};
}

}  // namespace Zavel::Scenes::Game::Skill
