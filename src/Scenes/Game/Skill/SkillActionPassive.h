/*
 * Turns the start and end of a passive skill into writes to the play's SkillPassiveInfo. The
 * record type and the setter are template arguments, so each alias at the end is a complete action
 * without code of its own. Timing and effects stay in the base class.
 */
#pragma once

#include <optional>

#include "Scenes/Game/Skill/SkillActionPassiveBase.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game::Skill {

// One passive kind: its record goes into its scene card's slot while it runs and leaves only
// that slot when it ends, so another card's passive of the kind keeps acting.
template <class Record, void (SkillPassiveInfo::*Setter)(int, std::optional<Record>)>
class SkillActionPassive : public SkillActionPassiveBase {
public:
    // The base marks the passive active and shows its effect first; then a copy of the record is
    // stored.
    void StartActive(SkillActionPlay& play) override {
        SkillActionPassiveBase::StartActive(play);
        set(play, record<Record>());
    }
    // An empty optional clears the slot. A forced end only changes the state, so the record stays
    // in force until this runs.
    void EndActive(SkillActionPlay& play) override {
        SkillActionPassiveBase::EndActive(play);
        set(play, std::nullopt);
    }

private:
    void set(SkillActionPlay& play, std::optional<Record> value) {
        const int index = slot(play);
        // A negative slot means the card has no place in the info. Nothing is written or
        // announced, though the base's start and end steps have already run.
        if (index < 0) {
            return;
        }
        (play.PassiveInfo().*Setter)(index, std::move(value));
        // Called after the write, so whoever reacts to the change reads the new value.
        play.SkillPassiveInfoChanged();
    }
};

using SkillActionPassiveChainBuff =
    SkillActionPassive<SkillActionParamPassiveChainBuff, &SkillPassiveInfo::SetChainBuffParam>;
using SkillActionPassiveComboBonus =
    SkillActionPassive<SkillActionParamPassiveComboBonus, &SkillPassiveInfo::SetComboBonusParam>;
using SkillActionPassiveReplenishBonus =
    SkillActionPassive<SkillActionParamPassiveReplenishBonus, &SkillPassiveInfo::SetReplenishBonus>;
using SkillActionPassiveExplosionBonus =
    SkillActionPassive<SkillActionParamPassiveExplosionBonus,
                       &SkillPassiveInfo::SetExplosionBonusParam>;
using SkillActionPassiveChainBonus =
    SkillActionPassive<SkillActionParamPassiveChainBonus, &SkillPassiveInfo::SetChainBonusParam>;
using SkillActionPassiveStartFeverBonus =
    SkillActionPassive<SkillActionParamPassiveStartFeverBonus,
                       &SkillPassiveInfo::SetStartFeverBonusParam>;
using SkillActionPassiveExplosionBuff =
    SkillActionPassive<SkillActionParamPassiveExplosionBuff,
                       &SkillPassiveInfo::SetExplosionBuffParam>;

}  // namespace Zavel::Scenes::Game::Skill
