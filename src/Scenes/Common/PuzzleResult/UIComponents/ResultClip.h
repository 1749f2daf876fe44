#pragma once

#include <string_view>

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// Plays a clip only when the player holds it; a missing player or clip is reported once per
// name and reads as a clip that has already ended, so the result screen goes on.
bool PlayAddedClip(Zavel::Common::Animation::AnimationPlayer* player, std::string_view clipName);

// Plays the clip and waits for its end; while `isSkip` reads true the clip jumps to its end.
engine::Task PlayClipToEnd(Zavel::Common::Animation::AnimationPlayer* player,
                           std::string_view clipName, const bool& isSkip);

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
