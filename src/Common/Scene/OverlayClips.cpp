/*
 * Hands out overlay clips by name from one ClipFile, built at the first call.
 */
#include "Common/Scene/OverlayClips.h"

#include "Common/Scene/ClipFile.h"

namespace Zavel::Common::Scene {

engine::ClipPtr OverlayClips::Get(std::string_view name) {
    static const ClipFile file("animation/overlays.anim");
    return file.Get(name);
}

}  // namespace Zavel::Common::Scene
