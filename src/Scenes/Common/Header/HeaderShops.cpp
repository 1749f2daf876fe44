/*
 * Opens the header's shops through one replaceable instance held in a function-local static. The
 * heart and coin dialogs open directly, while the gem shop runs through a manager created for that
 * opening, whose object is destroyed on close before the caller's callback runs.
 */
#include "Scenes/Common/Header/HeaderShops.h"

#include <utility>

#include "Scenes/Shop/FuboGemShopManager.h"
#include "Scenes/Shop/UIShopTradeDialog.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Header {

namespace {

std::shared_ptr<HeaderShops>& current() {
    static std::shared_ptr<HeaderShops> shops = std::make_shared<HeaderShops>();
    return shops;
}

}  // namespace

HeaderShops& HeaderShops::Current() {
    return *current();
}

void HeaderShops::OpenHeartTradeShopDialog() {
    Scenes::Shop::UIShopTradeDialog::Open(Scenes::Shop::UIShopTradeDialog::ShopType::heart_shop,
                                          {});
}

void HeaderShops::OpenCoinTradeShopDialog() {
    Scenes::Shop::UIShopTradeDialog::Open(Scenes::Shop::UIShopTradeDialog::ShopType::coin_shop, {});
}

void HeaderShops::OpenFuboGemShop() {
    OpenFuboGemShopWithClose({});
}

// A manager of its own for this opening, gone when the shop closes.
void HeaderShops::OpenFuboGemShopWithClose(std::function<void()> onClose) {
    auto* manager = Scenes::Shop::FuboGemShopManager::Create();
    // The close callback holds a Ref rather than the raw pointer, so an owner destroyed before the
    // shop closes is skipped.
    engine::Ref<engine::SceneObject> owner(&manager->Owner());
    manager->Open(
        [owner, onClose = std::move(onClose)] {
            if (owner) {
                engine::SceneObject::Destroy(owner.Get());
            }
            if (onClose) {
                onClose();
            }
        },
        false);
}

void HeaderShops::Set(std::shared_ptr<HeaderShops> shops) {
    // Null is swapped for a fresh HeaderShops, so Current() can dereference the pointer without a
    // check.
    current() = shops ? std::move(shops) : std::make_shared<HeaderShops>();
}

}  // namespace Zavel::Scenes::Common::Header
