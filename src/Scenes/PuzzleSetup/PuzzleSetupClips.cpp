/*
 * Looks clips up by name in one ClipFile, built on the first call and then reused.
 */
#include "Scenes/PuzzleSetup/PuzzleSetupClips.h"

#include "Common/Scene/ClipFile.h"

namespace Zavel::Scenes::PuzzleSetup {

engine::ClipPtr PuzzleSetupClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/puzzle_setup.anim");
    return file.Get(name);
}

}  // namespace Zavel::Scenes::PuzzleSetup
