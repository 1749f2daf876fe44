#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_library.h"

namespace Zavel::Common::Scene {

// The clips of one of the project's animation text files, read on first use. A file that is
// missing or unreadable is reported once and gives no clips; each clip it lacks is reported.
class ClipFile {
public:
    // `path` below the content folder.
    explicit ClipFile(std::string path) : path(std::move(path)) {}

    // Null when the file or the clip is missing.
    engine::ClipPtr Get(std::string_view name) const;
    // Null when the file or the controller is missing.
    engine::ControllerPtr GetController(std::string_view name) const;
    // Null when the file or the timeline is missing.
    engine::TimelinePtr GetTimeline(std::string_view name) const;

private:
    const engine::AnimationLibrary* load() const;

    std::string path;
    mutable bool isLoaded = false;
    mutable std::optional<engine::AnimationLibrary> library;
};

}  // namespace Zavel::Common::Scene
