/*
 * Looks up an animation clip by name in one clip file, built on first use.
 */
#include "Scenes/Common/ChromeClips.h"

#include "Common/Scene/ClipFile.h"

namespace Zavel::Scenes::Common {

engine::ClipPtr ChromeClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/chrome.anim");
    return file.Get(name);
}

}  // namespace Zavel::Scenes::Common
