/*
 * Logs each distinct warning once and starts animation clips, turning a missing player or clip
 * into such a warning.
 */
#include "Scenes/StageMap/StageMapReport.h"

#include <set>
#include <string>

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::StageMap {

void ReportOnce(std::string_view message) {
    // Lives until the program ends and compares whole texts, so a message with another id in it is
    // logged separately.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(message)).second) {
        engine::Log::Warning(message);
    }
}

bool PlayClipOrReport(Zavel::Common::Animation::AnimationPlayer* player, const char* clip,
                      std::string_view owner) {
    if (!player || !player->HasClip(clip)) {
        ReportOnce(std::string(owner) + " has no clip " + clip);
        return false;
    }
    player->Play(clip);
    return true;
}

}  // namespace Zavel::Scenes::StageMap
