/*
 * Looks up clips by name in one animation file, whose ClipFile is built on first use and kept.
 */
#include "Scenes/PuzzleResult/StageResultClips.h"

#include "Common/Scene/ClipFile.h"

namespace Zavel::Scenes::PuzzleResult {

engine::ClipPtr StageResultClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/stage_result.anim");
    return file.Get(name);
}

}  // namespace Zavel::Scenes::PuzzleResult
