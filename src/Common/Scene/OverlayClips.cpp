#include "Common/Scene/OverlayClips.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/animation/animation_library.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Scene {

namespace {
constexpr std::string_view kClipFile = "animation/overlays.anim";

std::optional<engine::AnimationLibrary> load() {
    const auto path = engine::AppPaths::ContentDirectory() / kClipFile;
    const auto text = engine::ReadAllText(path);
    if (!text) {
        engine::Log::Error("overlay clips missing: " + path.string());
        return std::nullopt;
    }
    try {
        return engine::AnimationLibrary::Parse(*text, path.string());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("overlay clips unreadable: ") + e.what());
        return std::nullopt;
    }
}
}  // namespace

engine::ClipPtr OverlayClips::Get(std::string_view name) {
    static const auto library = load();
    if (!library) {
        return nullptr;
    }
    try {
        return library->ClipNamed(name);
    } catch (const std::out_of_range&) {
        engine::Log::Error("overlay clip missing: " + std::string(name));
        return nullptr;
    }
}

}  // namespace Zavel::Common::Scene
