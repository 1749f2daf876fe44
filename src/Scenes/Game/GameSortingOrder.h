#pragma once

namespace Zavel::Scenes::Game {

// Sorting orders of the game scene. Block orders are added to a renderer's own template order.
enum class GameSortingOrder : int {
    InvalidOrder = -99999,  // no skill base; also "no override" for size-change effects
    SkillAnimeMovie = -98,
    BlockDefaultBase = 0,
    BlockDefaultCenter = 1,
    BlockDefaultCharaBase = 2,
    BlockDefaultOtherBase = 3,
    BlockBossDamageEffect = 4,
    BlockFeverCenter = 6,
    BlockDefaultEnd = 7,
    SkillIllustMovie = 100,
    UIFadeSkill = 101,
    BlockSelectBase = 200,
    BlockSelectCharaBase = 201,
    BlockSelectOtherBase = 202,
    BlockSelectBossDamageEffect = 203,
    BlockSelectCenter = 205,
    BlockLine = 208,
    BlockLinePoint = 209,
    EffectBlockFront = 400,
    EffectUIFront = 1200,
    EffectSkill = 1400,
};

}  // namespace Zavel::Scenes::Game
