/*
 * Runs one banner from hidden to hidden. Open fills it in, starts the slide-in and launches the
 * Closing task, which carries the rest: wait for the slide-in, stay up, slide out, hide, call
 * back. The state field links the two sides, as a tap does no more than change it and the task
 * reacts on its next frame.
 */
#include "Scenes/Common/Notice/UINotice.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Common::Notice {

void UINotice::OnCreate() {
    imageBase = Owner().GetComponent<engine::Image>();
    if (textMessage) {
        textMessage.Get()->SetText("");
    }
    Owner().SetActive(false);
    state = State::Hide;
}

void UINotice::Open(std::string_view message, bool isSafeAreaInsetTop,
                    std::function<void()> callback) {
    // A call during a run is dropped along with its callback, so callers wait for the earlier
    // callback first.
    if (state != State::Hide) {
        return;
    }
    using Zavel::Common::AssetBundle::AssetBundleLoader;
    using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;
    if (auto* base = imageBase.Get()) {
        base->SetSprite(AssetBundleLoader::Load<engine::Sprite>(
            Item::Scenes__Common__Notice__UITextures__PanTelop01));
    }
    if (auto* icon = imageIcon.Get()) {
        icon->SetSprite(AssetBundleLoader::Load<engine::Sprite>(
            Item::Scenes__Common__Notice__UITextures__IcnTelopMission01));
    }
    // Must come before the task starts, because an inactive object's task is stopped.
    Owner().SetActive(true);
    if (textMessage) {
        textMessage.Get()->SetText(message);
    }
    this->isSafeAreaInsetTop = isSafeAreaInsetTop;
    closeCallback = std::move(callback);
    PlayClip(isSafeAreaInsetTop ? "SlideInLarge" : "SlideIn");
    Zavel::Common::Sounds::SoundManager::Instance()->LoadAndPlaySe(
        Zavel::Common::Sounds::SoundCueName::zvl_se_menu_notice, nullptr);
    state = State::Open;
    StartTask(Closing());
}

void UINotice::OnPointerClick(engine::PointerEvent&) {
    // Taps during either slide are ignored, as the state is then Open or Close.
    if (state == State::Wait) {
        state = State::Close;
    }
}

engine::Task UINotice::Closing() {
    co_await engine::WaitWhile{[this] { return IsPlay(); }};
    state = State::Wait;
    double elapsed = 0;
    while (state == State::Wait) {
        co_await engine::NextFrame{};
        if (state != State::Wait) {
            break;
        }
        elapsed += engine::Time::DeltaTime();
        // With waitTime 3 and frames of 0.5 seconds, the sixth frame reaches the limit and the
        // slide-out starts on the seventh.
        if (elapsed >= waitTime) {
            state = State::Close;
            co_await engine::NextFrame{};
        }
    }
    PlayClip(isSafeAreaInsetTop ? "SlideOutLarge" : "SlideOut");
    co_await engine::WaitWhile{[this] { return IsPlay(); }};
    state = State::Hide;
    // The state is already Hide and the member is emptied before the call, so a callback may call
    // Open again without its new callback being wiped.
    std::function<void()> callback = std::move(closeCallback);
    closeCallback = nullptr;
    // Hiding stops this task once the step has returned; the callback still runs.
    Owner().SetActive(false);
    if (callback) {
        callback();
    }
}

void UINotice::PlayClip(std::string_view name) {
    if (auto* player = animationPlayer.Get(); player && player->HasClip(name)) {
        player->Play(name);
    }
}

// False without a player, so the waits in Closing end instead of hanging.
bool UINotice::IsPlay() const {
    const auto* player = animationPlayer.Get();
    return player && player->IsPlay();
}

}  // namespace Zavel::Scenes::Common::Notice
