/*
 * Builds a BoardTuning from three JSON texts held in memory: a manager text, a generator text and
 * a type list put together entry by entry. A test passes one of them through Replace or the
 * builder arguments and hands the result to BoardTuning::Parse, through Make when just the types
 * differ.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BoardTuning.h"

namespace Zavel::Scenes::Game::Blocks::TinyTuning {

// The tiny board: explosion size 5, size cap 99, first fill of 12, refills up to 12 blocks. Tests
// break one rule at a time by text replacement.
inline const std::string kOctagon =
    R"([{"x":0.5,"y":0},{"x":0.35,"y":0.35},{"x":0,"y":0.5},{"x":-0.35,"y":0.35},)"
    R"({"x":-0.5,"y":0},{"x":-0.35,"y":-0.35},{"x":0,"y":-0.5},{"x":0.35,"y":-0.35}])";

// extra is pasted directly after the opening brace, so a value passed for it must be whole members
// with a trailing comma, as the bonus text in Types is. touch and points go in unescaped.
inline std::string TypeEntry(const std::string& touch, const std::string& points = kOctagon,
                             const std::string& extra = "") {
    return R"({)" + extra + R"("touch":")" + touch +
           R"(","mass":[1.0,0.5,0.25],"sizeScaleIndex":0,)" +
           R"("adjacentDistance":0.58,"adjacentDistanceCenter":0.62,"colliderPoints":)" + points +
           "}";
}

// bombPoints reaches the second of the seven entries alone, so a test can give one type another
// outline while the other six keep the octagon.
inline std::string Types(const std::string& bombPoints = kOctagon) {
    // Characters give and take the explosion bonus; a bomb is tapped, never chained.
    const std::string bonus = R"("enableExplosionBonus":true,"receiveExplosionBonus":true,)";
    return R"({"blockTypeParams":[)" + TypeEntry("Possible", kOctagon, bonus) + "," +
           TypeEntry("Possible", bombPoints) + "," + TypeEntry("Chain") + "," + TypeEntry("None") +
           "," + TypeEntry("NoSelect") + "," + TypeEntry("Possible") + "," + TypeEntry("Possible") +
           "]}";
}

inline const std::string kManager =
    R"({"needChainCount":3,"deleteIntervalNormal":0.08,"explosionWaitNormal":0.8,)"
    R"("deleteIntervalFever":0.05,"explosionWaitFever":0.5,"vanishWaitNormal":0.3,)"
    R"("vanishWaitFever":0.2,"defaultLayerSetWait":0.5,)"
    R"("explosionBonusSizes":[10,20],"blockBaseParam":{"explosionSize":5,"sizeMax":99,)"
    R"("alertBeforeSize":2,"scaleTimeWait":0.2,"touchRadiusNormal":0.45,"touchRadiusSelect":0.6,)"
    R"("sizeScale":[{"param":[1.0,0.1]}],"adjacentDistanceCorrect":{"param":[0,0,0]}}})";

inline const std::string kGenerator =
    R"({"addLimitInfos":[{"maxBlockNum":12,"lowerNum":12,"upperSize":40},{"maxBlockNum":12},)"
    R"({"maxBlockNum":12},{"maxBlockNum":12}],"replenishAngle":60,"replenishBaseDist":3,)"
    R"("firstReplenishBaseDist":3,"replenishAddDist":1,"replenishDelayTime":0.25,)"
    R"("firstReplenishRates":[{"CharaIndexRate":5,"SizeRate":[1]},)"
    R"({"CharaIndexRate":0,"SizeRate":[0,2]}]})";

// Replaces the first match only: "maxBlockNum":12 stands four times in kGenerator, so a longer
// fragment is needed to reach a later one. text is a copy, and the shared constants stay as they
// are.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE records the failure but does not return, and replace at npos would throw, so a
    // missing fragment gives the text back unchanged.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

inline BoardTuning Make(const std::string& types = Types()) {
    return BoardTuning::Parse(kManager, types, kGenerator);
}

}  // namespace Zavel::Scenes::Game::Blocks::TinyTuning
