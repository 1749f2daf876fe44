/*
 * Finds the HUD's clips and controllers by name in one animation file, which every lookup shares.
 */
#include "Scenes/Game/UI/HudClips.h"

#include "Common/Scene/ClipFile.h"

namespace Zavel::Scenes::Game::UI {
namespace {

const Zavel::Common::Scene::ClipFile& file() {
    // Constructed on the first lookup and kept until the program ends.
    static const Zavel::Common::Scene::ClipFile hud("animation/hud.anim");
    return hud;
}

}  // namespace

engine::ClipPtr HudClip(std::string_view name) {
    return file().Get(name);
}
engine::ControllerPtr HudController(std::string_view name) {
    return file().GetController(name);
}

}  // namespace Zavel::Scenes::Game::UI
