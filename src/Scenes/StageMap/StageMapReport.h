#pragma once

#include <string_view>

namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::StageMap {

// A fault of the map's data the scene gets past: logged once per message for the run, so that
// a map entered again does not log it anew.
void ReportOnce(std::string_view message);

// Plays the template's clip; a player without it (or no player) is reported once, as "`owner`
// has no clip `clip`", and plays nothing.
bool PlayClipOrReport(Zavel::Common::Animation::AnimationPlayer* player, const char* clip,
                      std::string_view owner);

}  // namespace Zavel::Scenes::StageMap
