/*
 * Fills in a pop text, plays its clip to the end and then reports back, which is how
 * UICharaCardUsePoint learns that it may destroy the clone.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UICharaCardUsePointPopText.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The string and the callback are taken by value because the coroutine keeps using them after it
// has suspended, when the caller's own text may already be out of scope.
engine::Task UICharaCardUsePointPopText::PlayAnimation(std::string typeText, std::int32_t usePoint,
                                                       std::function<void()> finishCallback) {
    if (getUsePointText) {
        getUsePointText->SetTextFromMessageMasterIdFormat("G_CharaCard_UsePoint_GainPoint",
                                                          typeText, usePoint);
    }
    // Static, so its lifetime does not depend on this coroutine's frame.
    static constexpr bool neverSkipped = false;
    co_await PlayClipToEnd(Owner().GetComponent<Zavel::Common::Animation::AnimationPlayer>(),
                           Zavel::Common::Animation::AnimationPlayer::DefaultClipName,
                           neverSkipped);
    if (finishCallback) {
        finishCallback();
    }
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
