/*
 * Ties the number the engine loads a scene by to a readable name. SceneManager casts between the
 * enum and the engine's index in both directions, and takes an active index without a name for a
 * scene outside the build's list.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes {

// The scenes by their index in the engine's scene list; the value is what the engine loads.
enum class SceneBuildIndex {
    // The values must match the engine's scene order, so moving a scene there means changing its
    // number here.
    Splash = 0,
    AreaMap = 1,
    Collection = 2,
    DeckEdit = 3,
    Error = 4,
    Exchange = 5,
    Friend = 6,
    Gacha = 7,
    Game = 8,
    Introduction = 9,
    MultiGame = 10,
    MultiMatching = 11,
    MyProfile = 12,
    PuzzleResult = 13,
    Ranking = 14,
    Setting = 15,
    StageCharaPuzzleResult = 16,
    StageCharaSelectStage = 17,
    StagecharaStage = 18,
    StageMap = 19,
    Title = 20,
};

// The unnamed parameter carries no value; its type alone picks this table among the overloads.
constexpr auto EnumNames(SceneBuildIndex) {
    using Zavel::Common::Json::EnumName;
    using enum SceneBuildIndex;
    // The table is separate from the enum, so a new scene needs an entry here too. Without one, a
    // scene numbered 21 would be logged as "21" and pass for a developer's scene at startup.
    return std::array{EnumName{Splash, "Splash"},
                      EnumName{AreaMap, "AreaMap"},
                      EnumName{Collection, "Collection"},
                      EnumName{DeckEdit, "DeckEdit"},
                      EnumName{Error, "Error"},
                      EnumName{Exchange, "Exchange"},
                      EnumName{Friend, "Friend"},
                      EnumName{Gacha, "Gacha"},
                      EnumName{Game, "Game"},
                      EnumName{Introduction, "Introduction"},
                      EnumName{MultiGame, "MultiGame"},
                      EnumName{MultiMatching, "MultiMatching"},
                      EnumName{MyProfile, "MyProfile"},
                      EnumName{PuzzleResult, "PuzzleResult"},
                      EnumName{Ranking, "Ranking"},
                      EnumName{Setting, "Setting"},
                      EnumName{StageCharaPuzzleResult, "StageCharaPuzzleResult"},
                      EnumName{StageCharaSelectStage, "StageCharaSelectStage"},
                      EnumName{StagecharaStage, "StagecharaStage"},
                      EnumName{StageMap, "StageMap"},
                      EnumName{Title, "Title"}};
}

}  // namespace Zavel::Scenes
