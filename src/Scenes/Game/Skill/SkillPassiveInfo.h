/*
 * Holds, for seven kinds of passive skill, a table in which a skill index either has a parameter
 * record or has none. Init sizes and empties the tables together, and each setter then fills or
 * clears a single slot. The tables do not depend on each other, so one index may be filled in
 * several of them at once. Init has to run before any setter, because the tables start without
 * slots.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Scenes/Game/Skill/SkillActionParamPassive.h"

namespace Zavel::Scenes::Game::Skill {

// The passive skills in force, one slot per skill index addressed by the scene card's index;
// a slot is empty while that card's passive is not in force. Readers skip empty slots.
struct SkillPassiveInfo {
    template <class T>
    using Slots = std::vector<std::optional<T>>;

    Slots<SkillActionParamPassiveReplenishBonus> ReplenishBonusParams;
    Slots<SkillActionParamPassiveExplosionBuff> ExplosionParams;
    Slots<SkillActionParamPassiveChainBuff> ChainParams;
    Slots<SkillActionParamPassiveComboBonus> ComboBonusParams;
    Slots<SkillActionParamPassiveExplosionBonus> ExplosionBonusParams;
    Slots<SkillActionParamPassiveChainBonus> ChainBonusParams;
    Slots<SkillActionParamPassiveStartFeverBonus> StartFeverBonusParams;

    // A repeated call drops every record still held, since assign overwrites old slots as well as
    // resizing. skillNum must not be negative: the cast would turn -1 into the largest size_t.
    void Init(int skillNum) {
        const auto n = static_cast<std::size_t>(skillNum);
        ReplenishBonusParams.assign(n, std::nullopt);
        ExplosionParams.assign(n, std::nullopt);
        ChainParams.assign(n, std::nullopt);
        ComboBonusParams.assign(n, std::nullopt);
        ExplosionBonusParams.assign(n, std::nullopt);
        ChainBonusParams.assign(n, std::nullopt);
        StartFeverBonusParams.assign(n, std::nullopt);
    }

    // Passing nullopt empties the slot. at() checks the index: after Init(3), 0 to 2 are accepted,
    // while 3 throws std::out_of_range, and so does -1, which the cast turns into a huge value.
    // The other setters work the same way.
    void SetChainBuffParam(int index, std::optional<SkillActionParamPassiveChainBuff> p) {
        ChainParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
    void SetExplosionBuffParam(int index, std::optional<SkillActionParamPassiveExplosionBuff> p) {
        ExplosionParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
    void SetComboBonusParam(int index, std::optional<SkillActionParamPassiveComboBonus> p) {
        ComboBonusParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
    void SetReplenishBonus(int index, std::optional<SkillActionParamPassiveReplenishBonus> p) {
        ReplenishBonusParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
    void SetExplosionBonusParam(int index, std::optional<SkillActionParamPassiveExplosionBonus> p) {
        ExplosionBonusParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
    void SetChainBonusParam(int index, std::optional<SkillActionParamPassiveChainBonus> p) {
        ChainBonusParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
    void SetStartFeverBonusParam(int index,
                                 std::optional<SkillActionParamPassiveStartFeverBonus> p) {
        StartFeverBonusParams.at(static_cast<std::size_t>(index)) = std::move(p);
    }
};

}  // namespace Zavel::Scenes::Game::Skill
