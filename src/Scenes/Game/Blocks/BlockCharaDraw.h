#pragma once

#include <span>

namespace Zavel::Scenes::Game::Blocks::BlockCharaDraw {

inline constexpr int NoChara = -1;

// The refill's main-character chance from the passive and the active skill; -1 for none.
int MainCharaChance(int passiveProb, int activeProb);

// One draw from the list (its first entry is the main character). An excluded character of 0
// turns the main-character chance off. NoChara for an empty list; a one-entry list gives it.
int Draw(std::span<const int> list, int mainCharaChance, int exclusionCharaIndex);

// Draws until the result is not `excluded`, for a few tries; then uniformly among the other
// entries, or `excluded` itself when the list holds nothing else. NoChara for an empty list.
int DrawExcluding(std::span<const int> list, int mainCharaChance, int excluded);

}  // namespace Zavel::Scenes::Game::Blocks::BlockCharaDraw
