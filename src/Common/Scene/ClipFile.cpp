/*
 * Looks up clips, controllers and timelines by name in one animation text file, parsed at the
 * first lookup. The three getters share load, which keeps the parsed library, or the fact that
 * there is none, for later calls. Failures are logged and come back as null, so callers test the
 * pointer.
 */
#include "Common/Scene/ClipFile.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Scene {

const engine::AnimationLibrary* ClipFile::load() const {
    if (!isLoaded) {
        // Set before the read, so a file that fails is neither read nor logged again.
        isLoaded = true;
        const auto file = engine::AppPaths::ContentDirectory() / path;
        const auto text = engine::ReadAllText(file);
        if (!text) {
            engine::Log::Error("clips missing: " + file.string());
        } else {
            try {
                library = engine::AnimationLibrary::Parse(*text, file.string());
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("clips unreadable: ") + e.what());
            }
        }
    }
    // Points into this object's own optional, so it must not be kept longer than the ClipFile.
    return library ? &*library : nullptr;
}

engine::ClipPtr ClipFile::Get(std::string_view name) const {
    const engine::AnimationLibrary* clips = load();
    if (!clips) {
        return nullptr;
    }
    try {
        // An unknown name arrives as std::out_of_range and is logged at each lookup, unlike a file
        // failure.
        return clips->ClipNamed(name);
    } catch (const std::out_of_range&) {
        engine::Log::Error("clip missing: " + std::string(name) + " in " + path);
        return nullptr;
    }
}

engine::ControllerPtr ClipFile::GetController(std::string_view name) const {
    const engine::AnimationLibrary* clips = load();
    if (!clips) {
        return nullptr;
    }
    try {
        return clips->ControllerNamed(name);
    } catch (const std::out_of_range&) {
        engine::Log::Error("controller missing: " + std::string(name) + " in " + path);
        return nullptr;
    }
}

engine::TimelinePtr ClipFile::GetTimeline(std::string_view name) const {
    const engine::AnimationLibrary* clips = load();
    if (!clips) {
        return nullptr;
    }
    try {
        return clips->TimelineNamed(name);
    } catch (const std::out_of_range&) {
        engine::Log::Error("timeline missing: " + std::string(name) + " in " + path);
        return nullptr;
    }
}

}  // namespace Zavel::Common::Scene
