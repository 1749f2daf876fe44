/*
 * Looks up clips by name in one animation file, whose ClipFile is made on the first call and kept
 * for later ones.
 */
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"

#include "Common/Scene/ClipFile.h"

namespace Zavel::Scenes::Common::PuzzleResult {

engine::ClipPtr ResultViewClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/result_view.anim");
    return file.Get(name);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
