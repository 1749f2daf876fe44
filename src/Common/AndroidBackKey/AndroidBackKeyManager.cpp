#include "Common/AndroidBackKey/AndroidBackKeyManager.h"

#include "engine/core/input.h"
#include "engine/core/time.h"

namespace Zavel::Common::AndroidBackKey {

void AndroidBackKeyManager::OnCreate() {
    ClaimSingleton(SecondInstance::DestroyComponent);
}

void AndroidBackKeyManager::OnStart() {
    showInvalidImage(false);
}

bool AndroidBackKeyManager::IsInvalidImageShown() const {
    auto* image = invalidImage.Get();
    return image && image->Owner().ActiveSelf();
}

void AndroidBackKeyManager::showInvalidImage(bool show) {
    if (auto* image = invalidImage.Get()) {
        image->Owner().SetActive(show);
    }
}

void AndroidBackKeyManager::OnUpdate() {
    if (showRemainingTime > 0) {
        showRemainingTime -= static_cast<float>(engine::Time::DeltaTime());
        if (showRemainingTime <= 0) {
            showInvalidImage(false);
        }
        return;
    }
    // Held, not only newly pressed: a key kept down shows the image again once it hid. The
    // key is the phone's back key and the desktop window's Escape alike.
    if (engine::Input::BackKey()) {
        showInvalidImage(true);
        showRemainingTime = ShowInvalidImageTime;
    }
}

}  // namespace Zavel::Common::AndroidBackKey
