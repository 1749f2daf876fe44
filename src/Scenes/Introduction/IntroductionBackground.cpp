/*
 * Makes the introduction's backdrop from its template and plays its two fade-ins through one
 * shared coroutine, which calls back when the clip is over. The white panel is switched apart from
 * the clips, by its alpha.
 */
#include "Scenes/Introduction/IntroductionBackground.h"

#include <utility>

#include "engine/core/runtime.h"

namespace Zavel::Scenes::Introduction {

void IntroductionBackground::Create(engine::SceneObject& parent,
                                    Zavel::Common::Utility::LoadChecker& checker,
                                    const std::function<void(IntroductionBackground*)>& onCreate) {
    checker.LoadStart();
    auto* background = engine::Runtime::Current().Templates().Instantiate<IntroductionBackground>(
        TemplatePath, &parent);
    if (onCreate) {
        onCreate(background);
    }
    // Comes after the callback, so the load isn't counted as finished before the background has
    // been handed over.
    checker.LoadFinish();
}

engine::Task IntroductionBackground::PlayFadeIn(std::function<void()> onFinish) {
    return playClip("BackgroundIn", std::move(onFinish));
}

engine::Task IntroductionBackground::PlayFadeInAreaMap(std::function<void()> onFinish) {
    return playClip("BackgroundAreamapIn", std::move(onFinish));
}

engine::Task IntroductionBackground::playClip(const char* clip, std::function<void()> onFinish) {
    animationPlayer->Play(clip);
    // The wait also ends if the player is destroyed, and onFinish still runs then, so the caller's
    // chain goes on.
    co_await engine::WaitWhile([this] { return animationPlayer && animationPlayer->IsPlay(); });
    if (onFinish) {
        onFinish();
    }
}

void IntroductionBackground::SetWhitePanelVisible(bool visible) {
    whitePanel->SetAlpha(visible ? 1.0f : 0.0f);
}

void IntroductionBackground::OnCloned(const engine::CloneMap& map) {
    animationPlayer = map.Remap(animationPlayer);
    whitePanel = map.Remap(whitePanel);
}

}  // namespace Zavel::Scenes::Introduction
