#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline.h"

namespace engine {

// Thrown for animation text that does not follow the format; the message starts with
// "source:line:".
class AnimationFormatError : public AnimationDataError {
public:
    using AnimationDataError::AnimationDataError;
};

// The clips, controllers and timelines of one animation text, in the format that
// content/animation/README.md describes. Controllers and timelines name clips of the same text.
class AnimationLibrary {
public:
    // Throws AnimationFormatError, naming `source` and the line.
    static AnimationLibrary Parse(std::string_view text, std::string_view source);

    // Each throws std::out_of_range for a name the text does not hold.
    const ClipPtr& ClipNamed(std::string_view name) const;
    const ControllerPtr& ControllerNamed(std::string_view name) const;
    const TimelinePtr& TimelineNamed(std::string_view name) const;

private:
    std::map<std::string, ClipPtr, std::less<>> clips;
    std::map<std::string, ControllerPtr, std::less<>> controllers;
    std::map<std::string, TimelinePtr, std::less<>> timelines;
};

}  // namespace engine
