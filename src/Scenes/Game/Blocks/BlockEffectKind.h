/*
 * Numbers the board's effects and gives each its name as text. The numbers serve directly as pool
 * indices, so the order here must match the template list, and a kind added in the middle shifts
 * those after it.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Game::Blocks {

// The effects of the board by index in the effect manager's template list.
enum class EEffect : int {
    // The crash kinds start at 0 because a block's crash effect index is cast straight to this
    // enum: 1 gives CrashNormal, 2 gives CrashMany.
    CrashFew = 0,
    CrashNormal,
    CrashMany,
    CrashExplosion,
    CrashBomb,
    CrashBoss,
    CrashReadyBoss,
    SizeChange,
    InfluenceBlock,
    ChainNum,
    // The three GetSize kinds, like the three AddSize ones, must stay together from small to big,
    // since an index is added to the first of each.
    GetSizeSmall,
    GetSizeNormal,
    GetSizeBig,
    AddSizeSmall,
    AddSizeNormal,
    AddSizeBig,
    BigBlock,
    BossDamageEffect,
    BossEntryEffect,
};

// The argument only selects the overload by type; its value is not used.
constexpr auto EnumNames(EEffect) {
    using Zavel::Common::Json::EnumName;
    using E = EEffect;
    return std::array{EnumName{E::CrashFew, "CrashFew"},
                      EnumName{E::CrashNormal, "CrashNormal"},
                      EnumName{E::CrashMany, "CrashMany"},
                      EnumName{E::CrashExplosion, "CrashExplosion"},
                      EnumName{E::CrashBomb, "CrashBomb"},
                      EnumName{E::CrashBoss, "CrashBoss"},
                      EnumName{E::CrashReadyBoss, "CrashReadyBoss"},
                      EnumName{E::SizeChange, "SizeChange"},
                      EnumName{E::InfluenceBlock, "InfluenceBlock"},
                      EnumName{E::ChainNum, "ChainNum"},
                      EnumName{E::GetSizeSmall, "GetSizeSmall"},
                      EnumName{E::GetSizeNormal, "GetSizeNormal"},
                      EnumName{E::GetSizeBig, "GetSizeBig"},
                      EnumName{E::AddSizeSmall, "AddSizeSmall"},
                      EnumName{E::AddSizeNormal, "AddSizeNormal"},
                      EnumName{E::AddSizeBig, "AddSizeBig"},
                      EnumName{E::BigBlock, "BigBlock"},
                      EnumName{E::BossDamageEffect, "BossDamageEffect"},
                      EnumName{E::BossEntryEffect, "BossEntryEffect"}};
}

}  // namespace Zavel::Scenes::Game::Blocks
