/*
 * Prepares a hidden backdrop for the first-run story and lets the arrival show it, hide it and
 * play single cuts that wait for a tap. LoadResources has to run first, since the backdrop reaches
 * the manager through a callback; until then ShowBg ends at once and HideBg does nothing. The cuts
 * need neither the backdrop nor the layer.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Introduction/AreaMapIntroductionManager.h"

#include <memory>
#include <utility>

#include "Common/User/UserManager.h"
#include "Scenes/Introduction/IntroductionBackground.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

AreaMapIntroductionManager::AreaMapIntroductionManager(engine::SceneObject& layer)
    : layer(&layer) {}

void AreaMapIntroductionManager::LoadResources(Zavel::Common::Utility::LoadChecker& loadChecker) {
    // The callback holds a plain `this`, so the manager must still exist when the backdrop
    // arrives.
    Introduction::IntroductionBackground::Create(
        *layer, loadChecker, [this](Introduction::IntroductionBackground* background) {
            if (!background) {
                return;
            }
            introductionBackGround = background;
            // The map stands in for the backdrop's own panel.
            if (auto* image = background->Owner().GetComponent<engine::Image>()) {
                image->SetEnabled(false);
            }
            background->Owner().SetActive(false);
        });
}

bool AreaMapIntroductionManager::HasIntroduction() {
    using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Without user data the answer is false, as for a player who has finished. Any progress value
    // ordered before `completed` counts as still inside the introduction.
    return user && user->CurrentIntroductionProgress() < IntroductionProgress::completed;
}

engine::Task AreaMapIntroductionManager::ShowBg() {
    if (!introductionBackGround) {
        co_return;
    }
    introductionBackGround->Owner().SetActive(true);
    co_await introductionBackGround->PlayFadeInAreaMap({});
}

void AreaMapIntroductionManager::HideBg() {
    if (introductionBackGround) {
        introductionBackGround->Owner().SetActive(false);
    }
}

engine::Task AreaMapIntroductionManager::playIntroduction(CutType cutType,
                                                          std::function<void()> onCallback) {
    // The popup's callback and this frame share ownership of the flag, so a tap reported after the
    // task is gone still writes to live memory.
    auto tapped = std::make_shared<bool>(false);
    Common::Introduction::Popup::IntroductionPopup::Create(cutType, [tapped] { *tapped = true; });
    // The frame keeps `tapped` alive; the wait's condition holds a plain pointer to it.
    const bool* done = tapped.get();
    co_await engine::WaitUntil{[done] { return *done; }};
    if (onCallback) {
        onCallback();
    }
}

}  // namespace Zavel::Scenes::AreaMap
