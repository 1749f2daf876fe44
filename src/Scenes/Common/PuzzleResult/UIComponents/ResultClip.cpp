/*
 * Plays named clips on result widgets and lets a task wait for their end. PlayClipToEnd starts its
 * clip through PlayAddedClip and, when that returns false, finishes without waiting.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"

#include <string>

#include "Common/Error/ServerLog.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Error::ServerLog;

bool PlayAddedClip(Zavel::Common::Animation::AnimationPlayer* player, std::string_view clipName) {
    if (player && player->HasClip(clipName)) {
        player->Play(clipName);
        return true;
    }
    ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                         "puzzle result clip not added name=[" + std::string(clipName) + "]",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    return false;
}

// `isSkip` is a reference read again each frame, so a skip asked for midway is seen; the flag must
// outlive the task.
engine::Task PlayClipToEnd(Zavel::Common::Animation::AnimationPlayer* player,
                           std::string_view clipName, const bool& isSkip) {
    if (!PlayAddedClip(player, clipName)) {
        co_return;
    }
    // The player may be destroyed between frames; the reference then tests false and the wait
    // ends.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> held = player;
    while (held && held->IsPlay()) {
        if (isSkip) {
            held->SetTime(held->GetTotalTime());
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
