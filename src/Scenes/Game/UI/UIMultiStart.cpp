/*
 * Plays a one-time introduction of the room's members. init hides the panel, fills its pictures
 * from the room order and links the animation's end event to a callback that hides it again.
 * PlayFirstAnime then shows the panel, starts the "Start" state and arms that callback.
 */
#include "Scenes/Game/UI/UIMultiStart.h"

#include <string>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

void UIMultiStart::init(const GameParam& gameParam) {
    // Done before the lookups, so the panel is hidden even if init returns early.
    baseObject->SetActive(false);
    animator = part<engine::Animator>("MultiStartTeamPanel");
    auto* bigBlock = part<engine::Image>("MultiStartTeamPanel/BigBlock");
    engine::Image* blocks[PlayerUICount] = {};
    for (int n = 1; n <= PlayerUICount; ++n) {
        blocks[n - 1] = part<engine::Image>("MultiStartTeamPanel/Player" + std::to_string(n) +
                                            "/Block/ChaBlock");
    }
    engine::Animator* player = animator.Get();
    if (player) {
        const engine::ControllerPtr& controller = player->Controller();
        if (!controller || controller->Layers().empty() ||
            controller->FindState(0, engine::AnimatorHash("Start")) < 0) {
            noteMissing("MultiStartTeamPanel (state Start)");
        }
    }
    if (!IsUsable()) {
        return;
    }
    auto* receiver = player->Owner().GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) {
        receiver = player->Owner().AddComponent<engine::AnimationEventReceiver>();
    }
    // Only passes the event on to animeCallback; the hiding itself is set on the next line.
    receiver->On("CallbackAnimeEnd", [this](int) { animeCallback.Fire(); });
    animeCallback.Set([this] { baseObject->SetActive(false); });

    const MultiParam& multi = gameParam.GetUIParam()->MultiParam();
    bigBlock->SetSprite(multi.BigBlockSprite());
    const auto& order = multi.BigBlockOrderUserNoArray();
    for (int i = 0; i < PlayerUICount; ++i) {
        // Places past the end of the order take the map's end() and count as empty: with three
        // members, i = 3 gets no sprite and its image is disabled.
        const auto found = i < static_cast<int>(order.size()) ? multi.PlayerMap().find(order[i])
                                                              : multi.PlayerMap().end();
        const bool isMember = found != multi.PlayerMap().end();
        blocks[i]->SetSprite(isMember ? found->second.BlockSprite() : nullptr);
        // An empty place shows no picture at all.
        blocks[i]->SetEnabled(isMember);
    }
}

void UIMultiStart::PlayFirstAnime() {
    if (!IsEnableUI()) {
        return;
    }
    baseObject->SetActive(true);
    engine::Animator* player = animator.Get();
    // baseObject was just activated, so this is false only if something else above or at the
    // animator is inactive; the callback is then not armed.
    if (!player->Owner().ActiveInHierarchy()) {
        return;
    }
    player->SetEnabled(true);
    player->Play("Start", 0, 0);
    animeCallback.Arm();
}

}  // namespace Zavel::Scenes::Game::UI
