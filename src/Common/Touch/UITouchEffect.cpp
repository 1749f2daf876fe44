#include "Common/Touch/UITouchEffect.h"

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Touch {

Animation::AnimationPlayer* UITouchEffect::animationPlayer() {
    if (!effectAnimationPlayer) {
        effectAnimationPlayer = Owner().GetComponent<Animation::AnimationPlayer>();
    }
    return effectAnimationPlayer.Get();
}

// A pooled copy waits on its own player, never on the template's.
void UITouchEffect::OnCloned(const engine::CloneMap& map) {
    effectAnimationPlayer = map.Remap(effectAnimationPlayer);
}

void UITouchEffect::PlayAnimation(std::function<void()> endAnimationCallback) {
    Owner().SetActive(true);
    StartTask(playAnimation(std::move(endAnimationCallback)));
}

engine::Task UITouchEffect::playAnimation(std::function<void()> endAnimationCallback) {
    // An effect without a player or clip still goes back to the pool after one frame.
    if (auto* player = animationPlayer();
        player && player->HasClip(Animation::AnimationPlayer::DefaultClipName)) {
        player->Play(Animation::AnimationPlayer::DefaultClipName);
        co_await engine::WaitWhile{[player] { return player->IsPlay(); }};
    } else {
        co_await engine::NextFrame{};
    }
    Owner().SetActive(false);
    if (endAnimationCallback) {
        endAnimationCallback();
    }
}

}  // namespace Zavel::Common::Touch
