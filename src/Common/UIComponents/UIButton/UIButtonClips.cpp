/*
 * Turns one animation text into a table of clips by name and answers lookups from it. The first
 * Get loads the table; later calls reuse what that load produced, even after a failed load, so a
 * missing file is logged once and lookups give null.
 */
#include "Common/UIComponents/UIButton/UIButtonClips.h"

#include <map>
#include <string>

#include "engine/animation/animation_library.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::UIComponents {

namespace {
constexpr std::string_view kClipFile = "animation/ui_button.anim";

// std::less<> lets Get search with a string_view without building a std::string.
std::map<std::string, engine::ClipPtr, std::less<>> load() {
    std::map<std::string, engine::ClipPtr, std::less<>> clips;
    const auto path = engine::AppPaths::ContentDirectory() / kClipFile;
    const auto text = engine::ReadAllText(path);
    if (!text) {
        engine::Log::Error("button clips missing: " + path.string());
        return clips;
    }
    try {
        const auto library = engine::AnimationLibrary::Parse(*text, path.string());
        for (std::string_view name : UIButtonClips::Names) {
            // Caught per name, so one absent clip does not cost the remaining ones.
            try {
                clips.emplace(std::string(name), library.ClipNamed(name));
            } catch (const std::out_of_range&) {
                engine::Log::Error("button clip missing: " + std::string(name));
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("button clips unreadable: ") + e.what());
    }
    return clips;
}
}  // namespace

engine::ClipPtr UIButtonClips::Get(std::string_view name) {
    static const auto clips = load();
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

}  // namespace Zavel::Common::UIComponents
