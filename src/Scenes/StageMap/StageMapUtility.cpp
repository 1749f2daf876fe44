/*
 * Sorts stage kinds with switches that name each known value, so that a value outside them drops
 * out of the switch into Unknown, which throws. No kind is both a scene-card stage and a movie
 * stage, and normal and boss_normal are neither.
 */
#include "Scenes/StageMap/StageMapUtility.h"

#include <stdexcept>
#include <string>

namespace Zavel::Scenes::StageMap {

namespace {

using StageType = StageMapUtility::StageType;

// Being noreturn, it lets the callers end after their switch without a return value.
[[noreturn]] void Unknown(StageType stageType) {
    throw std::runtime_error("unknown stage type =" + std::to_string(static_cast<int>(stageType)));
}

}  // namespace

bool StageMapUtility::IsSceneCardStage(StageType stageType) {
    // There is no default case, so a compiler that checks switches can point out a kind newly
    // added to the enum.
    switch (stageType) {
        case StageType::normal:
        case StageType::movie:
        case StageType::boss_normal:
        case StageType::viewer:
            return false;
        case StageType::scene_l:
        case StageType::scene_m:
        case StageType::scene_s:
        case StageType::mid_boss:
        case StageType::boss_scene:
        case StageType::secret_normal:
        case StageType::secret_scene:
            return true;
    }
    Unknown(stageType);
}

bool StageMapUtility::IsMovieStage(StageType stageType) {
    switch (stageType) {
        case StageType::movie:
        case StageType::viewer:
            return true;
        case StageType::normal:
        case StageType::boss_normal:
        case StageType::scene_l:
        case StageType::scene_m:
        case StageType::scene_s:
        case StageType::mid_boss:
        case StageType::boss_scene:
        case StageType::secret_normal:
        case StageType::secret_scene:
            return false;
    }
    Unknown(stageType);
}

}  // namespace Zavel::Scenes::StageMap
