#include "Scenes/Shop/FuboGemShopManager.h"

#include <utility>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Shop {

using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;

FuboGemShopManager* FuboGemShopManager::Create() {
    return engine::SceneObject::Create("FuboGemShopManager")->AddComponent<FuboGemShopManager>();
}

void FuboGemShopManager::OnCreate() {
    engine::Ref<FuboGemShopManager> self(this);
    InAppPurchaseAccessor::Create([self](InAppPurchaseAccessor* made) {
        if (self) {
            self->accessor = made;
            self->isReady = true;
        }
    });
}

bool FuboGemShopManager::IsSupport() const {
    return accessor && accessor->IsBillingSupported();
}

void FuboGemShopManager::CloseWaitConsumeTransaction(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

void FuboGemShopManager::Open(std::function<void()> onClose, bool /*fromContinue*/) {
    if (onClose) {
        onClose();
    }
}

}  // namespace Zavel::Scenes::Shop
