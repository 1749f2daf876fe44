/*
 * Runs a card button's clips and touch input. Derived classes call bind, then armOn for each clip
 * whose end matters, and later request; a request only fills its layer's slot. OnUpdate hands
 * filled slots to carryOut, which starts the clip, arms matching callbacks and may start a task
 * that aligns the clip with scene time. The clip's end event later fires the armed callback.
 */
#include "Scenes/Game/UI/SkillCard/CardButton.h"

#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/UI/SkillCard/LoopPhase.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

void CardButton::bind(const PartFinder& finder, Setup setupValue) {
    setup = std::move(setupValue);
    layers.assign(static_cast<std::size_t>(setup.layerCount), {});
    canvas = finder.Part<engine::Canvas>("");
    touchArea = finder.Part<Zavel::Common::UIComponents::UITouchArea>(setup.touchPath);
    animator = finder.Part<engine::Animator>(setup.animatorPath);
    if (engine::Canvas* c = canvas.Get()) {
        // With its own sorting the canvas no longer follows its parent's order, which is what lets
        // SetSortingOrder move a single card.
        c->SetOverrideSorting(true);
        c->SetSortingOrder(static_cast<int>(GameSortingOrder::UIForeground));
    }
    if (auto* area = touchArea.Get()) {
        area->SetTouchUpAction([this](const auto& input) { onTouchUp(input); });
    }
    engine::Animator* player = animator.Get();
    if (!player) {
        return;
    }
    const engine::ControllerPtr& controller = player->Controller();
    // Too few layers are reported once and end the check, as the state lookups below would ask for
    // layers that do not exist.
    if (!controller || static_cast<int>(controller->Layers().size()) < setup.layerCount) {
        finder.missing(setup.animatorPath + " (its layers)");
        return;
    }
    for (int layer = 0; layer < setup.layerCount; ++layer) {
        for (const std::string& state : setup.states) {
            if (controller->FindState(layer, engine::AnimatorHash(state)) < 0) {
                finder.missing(setup.animatorPath + " (state " + state + ")");
            }
        }
    }
}

// Call it after bind, which finds the animator; without one the event is not connected. The
// address of the callback is kept, so the callback must neither move nor die before the button.
void CardButton::armOn(std::string anime, std::string eventName, ArmedCallback& callback) {
    armings.push_back({std::move(anime), &callback});
    if (engine::Animator* player = animator.Get()) {
        auto* receiver = player->Owner().GetComponent<engine::AnimationEventReceiver>();
        if (!receiver) {
            receiver = player->Owner().AddComponent<engine::AnimationEventReceiver>();
        }
        receiver->On(std::move(eventName), [&callback](int) { callback.Fire(); });
    }
}

void CardButton::SetPause(bool isPause) {
    if (engine::Animator* player = animator.Get()) {
        // Speed zero rather than a disabled player: IsPlayingAnime still recognises the held
        // state.
        player->SetSpeed(isPause ? 0.0f : 1.0f);
    }
}

void CardButton::SetSortingOrder(int order) {
    if (engine::Canvas* c = canvas.Get()) {
        c->SetSortingOrder(order);
    }
}

int CardButton::SortingOrder() const {
    const engine::Canvas* c = canvas.Get();
    return c ? c->SortingOrder() : 0;
}

void CardButton::SetColor(engine::Color color) {
    for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>(true)) {
        // A see-through graphic is the card's touch surface: coloured opaque, it would cover the
        // card with a plain square.
        const bool seeThrough = graphic->GetColor().a == 0;
        graphic->SetColor({color.r, color.g, color.b, seeThrough ? 0.0f : color.a});
    }
}

bool CardButton::IsPlayingAnime(std::string_view anime, int layer) const {
    const engine::Animator* player = animator.Get();
    // Looks at the player, not at the slots, so a request that OnUpdate has not yet carried out
    // does not count.
    if (!player || !player->Enabled() || !player->Owner().ActiveInHierarchy() ||
        layer >= player->LayerCount()) {
        return false;
    }
    return player->CurrentState(layer).name == anime;
}

void CardButton::StopAnime() {
    if (engine::Animator* player = animator.Get()) {
        player->SetEnabled(false);
    }
}

void CardButton::request(std::string anime, int layer, bool isSyncOther) {
    const auto at = static_cast<std::size_t>(layer);
    // A layer outside the slots is ignored; a negative one becomes a huge index and fails the same
    // test.
    if (at < layers.size()) {
        layers[at].isAvailability = true;
        layers[at].anime = std::move(anime);
        layers[at].isSyncOther = isSyncOther;
    }
}

void CardButton::OnUpdate() {
    // Measured once, at the first frame step, around the button's centre: a size of 200 by 100
    // gives a rectangle from -100, -50. Later size changes are not followed.
    if (!hasRect) {
        const engine::Vec2 size = engine::RectTransform::Of(Owner()).Size();
        rectTouchArea = {-size.x / 2, -size.y / 2, size.x, size.y};
        hasRect = true;
    }
    for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
        if (layers[static_cast<std::size_t>(layer)].isAvailability) {
            carryOut(layer);
        }
    }
}

void CardButton::carryOut(int layer) {
    LayerPlay& play = layers[static_cast<std::size_t>(layer)];
    // Cleared before the early returns below, so a request is used up even when no clip starts.
    play.isAvailability = false;
    engine::Animator* player = animator.Get();
    if (!player) {
        return;
    }
    // For buttons that keep a playing state, the clip runs on, its sync task is left alone and no
    // callback is armed again.
    if (!setup.restartsPlayingState && player->Enabled() && layer < player->LayerCount() &&
        player->CurrentState(layer).name == play.anime) {
        return;
    }
    // A task still waiting for an older clip would later play that clip over the new one on this
    // layer.
    if (play.routineSyncPlayingTime) {
        StopTask(play.routineSyncPlayingTime);
        play.routineSyncPlayingTime = {};
    }
    player->SetEnabled(true);
    if (!player->Owner().ActiveInHierarchy()) {
        return;
    }
    player->Play(play.anime, layer, 0);
    if (play.isSyncOther) {
        play.routineSyncPlayingTime = StartTask(syncPlayingTime(play.anime, layer));
    }
    // Arming comes after every early return, so only a clip that was really started can run its
    // callback. Several armings may share one clip, and each is armed.
    for (const Arming& arming : armings) {
        if (arming.anime == play.anime) {
            arming.callback->Arm();
        }
    }
}

engine::Task CardButton::syncPlayingTime(std::string anime, int layer) {
    engine::Animator* player = animator.Get();
    // Waits for layer 0 to enter the state, whichever layer was requested. The animator is fetched
    // anew after each frame because it may have gone in the meantime.
    while (!player || player->LayerCount() == 0 || player->CurrentState(0).name != anime) {
        co_await engine::NextFrame{};
        player = animator.Get();
    }
    const double length = player->CurrentState(0).length;
    // The start point comes from scene time and clip length, not from the moment of the request,
    // so cards that began the same loop at different times run in step.
    player->Play(anime, layer, LoopPhase(engine::Time::TimeSinceSceneLoad(), length));
    // Empties the handle so that the next carryOut does not try to stop a finished task.
    layers[static_cast<std::size_t>(layer)].routineSyncPlayingTime = {};
}

void CardButton::onTouchUp(const Zavel::Common::UIComponents::UITouchArea::InputData& input) {
    // Releases are ignored until OnUpdate has measured the rectangle, and a finger that slid off
    // the button triggers nothing.
    if (hasRect && rectTouchArea.Contains(input.Position) && onRelease) {
        onRelease();
    }
}

}  // namespace Zavel::Scenes::Game::UI::SkillCard
