#include "Scenes/Shop/FuboGemShopManager.h"

#include <utility>

#include "Scenes/Shop/FuboGemPurchaseManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Shop {

FuboGemShopManager* FuboGemShopManager::Create() {
    return engine::SceneObject::Create("FuboGemShopManager")->AddComponent<FuboGemShopManager>();
}

void FuboGemShopManager::OnCreate() {
    engine::Ref<FuboGemShopManager> self(this);
    FuboGemPurchaseManager::Instance()->Init([self] {
        if (self) {
            self->isReady = true;
        }
    });
}

bool FuboGemShopManager::IsSupport() const {
    return FuboGemPurchaseManager::Instance()->IsSupport();
}

void FuboGemShopManager::CloseWaitConsumeTransaction(std::function<void()> callback) {
    FuboGemPurchaseManager::Instance()->CloseWaitConsumeTransaction(std::move(callback));
}

void FuboGemShopManager::Open(std::function<void()> onClose, bool /*fromContinue*/) {
    if (onClose) {
        onClose();
    }
}

}  // namespace Zavel::Scenes::Shop
