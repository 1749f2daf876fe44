#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Scenes/Game/Skill/SkillActionParam.h"
#include "Scenes/Game/Skill/SkillParamBase.h"

// The records of the scene cards' passive skills; the board reads the buffs and the refill bonus.
namespace Zavel::Scenes::Game::Skill {

struct SkillActionParamPassiveBase : SkillActionParamBase {
    bool isAlways = false;   // in force for the rest of the play once started
    float skillTime = 0.0f;  // unless isAlways: skill-active seconds it lasts; 0 or less: it stays

    template <class Self = SkillActionParamPassiveBase>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("isAlways", &Self::isAlways), Field("skillTime", &Self::skillTime)};
    }
};

struct SkillActionParamPassiveChainBuff : SkillActionParamPassiveBase {
    float chainDistRate = 1.0f;  // factor on the adjacent distance; the buffs multiply
    // Seconds off the deletion interval; the buffs add up. Left out, it takes nothing off.
    float deleteIntervalRate = 0.0f;

    template <class Self = SkillActionParamPassiveChainBuff>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(std::tuple{Field("chainDistRate", &Self::chainDistRate),
                                         Field("deleteIntervalRate", &Self::deleteIntervalRate)},
                              SkillActionParamPassiveBase::Fields());
    }
};

struct SkillActionParamPassiveComboBonus : SkillActionParamPassiveBase {
    int needComboNum = 0;          // at every multiple of this skill combo count ...
    int blockSizeUp = 0;           // ... this size is added ...
    int blockSizeUpTargetNum = 0;  // ... to this many selectable character blocks

    template <class Self = SkillActionParamPassiveComboBonus>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(
            std::tuple{Field("needComboNum", &Self::needComboNum),
                       Field("blockSizeUp", &Self::blockSizeUp),
                       Field("blockSizeUpTargetNum", &Self::blockSizeUpTargetNum)},
            SkillActionParamPassiveBase::Fields());
    }
};

struct SkillActionParamPassiveExplosionBonus : SkillActionParamPassiveBase {
    int needExplosionSize = 0;  // an exploding block of at least this size ...
    int bonusSize = 0;          // ... adds this to its explosion bonus size ...
    int bonusCombo = 0;         // ... and this to the combo count

    template <class Self = SkillActionParamPassiveExplosionBonus>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(std::tuple{Field("needExplosionSize", &Self::needExplosionSize),
                                         Field("bonusSize", &Self::bonusSize),
                                         Field("bonusCombo", &Self::bonusCombo)},
                              SkillActionParamPassiveBase::Fields());
    }
};

struct SkillActionParamPassiveExplosionBuff : SkillActionParamPassiveBase {
    // Seconds off the explosion wait; the buffs add up. Left out, it takes nothing off.
    float explosionWaitRate = 0.0f;
    int addExplosionSize = 0;  // added to every explosion size; the buffs add up

    template <class Self = SkillActionParamPassiveExplosionBuff>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(std::tuple{Field("explosionWaitRate", &Self::explosionWaitRate),
                                         Field("addExplosionSize", &Self::addExplosionSize)},
                              SkillActionParamPassiveBase::Fields());
    }
};

struct SkillActionParamPassiveReplenishBonus : SkillActionParamPassiveBase {
    std::optional<SkillParamBase::ArrayInt> replenishBonusSize;
    int replenishMainCharaIndexProb = -1;  // percent; -1 for none

    template <class Self = SkillActionParamPassiveReplenishBonus>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(
            std::tuple{Field("replenishBonusSize", &Self::replenishBonusSize),
                       Field("replenishMainCharaIndexProb", &Self::replenishMainCharaIndexProb)},
            SkillActionParamPassiveBase::Fields());
    }
};

struct SkillActionParamPassiveChainBonus : SkillActionParamPassiveBase {
    int needChainNum = 0;  // a deleted chain of at least this many blocks ...
    int blockSizeUp = 0;   // ... merges this much more size

    template <class Self = SkillActionParamPassiveChainBonus>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(std::tuple{Field("needChainNum", &Self::needChainNum),
                                         Field("blockSizeUp", &Self::blockSizeUp)},
                              SkillActionParamPassiveBase::Fields());
    }
};

struct SkillActionParamPassiveStartFeverBonus : SkillActionParamPassiveBase {
    int bonusNum = 0;         // when fever starts, this many selectable character blocks ...
    int bonusSize = 0;        // ... grow by this ...
    int bonusSkillGauge = 0;  // ... and this gauge bonus is granted

    template <class Self = SkillActionParamPassiveStartFeverBonus>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(
            std::tuple{Field("bonusNum", &Self::bonusNum), Field("bonusSize", &Self::bonusSize),
                       Field("bonusSkillGauge", &Self::bonusSkillGauge)},
            SkillActionParamPassiveBase::Fields());
    }
};

}  // namespace Zavel::Scenes::Game::Skill
