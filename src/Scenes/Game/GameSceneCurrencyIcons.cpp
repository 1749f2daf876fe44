/*
 * Requests a coin icon and a gem icon from the icon factory and keeps them in a shared struct
 * until they are copied out. Load starts the requests and each callback fills its own slot, so
 * TakeCopies has to run after they arrive to find anything. The struct is shared so that a
 * callback can tell through a weak pointer whether its slot still exists.
 */
#include "Scenes/Game/GameSceneCurrencyIcons.h"

#include "Common/Data/GlobalDataManager.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"

namespace Zavel::Scenes::Game {

namespace {

using CurrencyIconSlot = engine::Ref<engine::SceneObject>;

// The slot is a raw pointer into the object that owner watches, so the callback may touch it just
// while owner has not expired.
void CreateCurrencyIcon(const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                        Zavel::Common::Utility::LoadChecker* checker, std::weak_ptr<void> owner,
                        CurrencyIconSlot* slot) {
    namespace Icon = Zavel::Scenes::Common::Icon;
    Icon::ItemIconFactory::CreateIcon(Icon::ItemIcon::IconType::S, item, checker,
                                      [owner, slot](engine::SceneObject* icon) {
                                          if (!icon) {
                                              return;
                                          }
                                          if (owner.expired()) {
                                              // With the owner gone there is no slot to hold the
                                              // icon, so it is destroyed here instead of staying
                                              // behind unowned.
                                              engine::SceneObject::Destroy(icon);
                                              return;
                                          }
                                          *slot = icon;
                                      });
}

engine::SceneObject* CopyCurrencyIcon(const CurrencyIconSlot& icon) {
    return icon ? engine::SceneObject::Instantiate(*icon.Get(), nullptr) : nullptr;
}

}  // namespace

void GameSceneCurrencyIcons::Load(Zavel::Common::Utility::LoadChecker* checker) {
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    // Without display items no request starts, both slots stay empty and TakeCopies returns three
    // nulls.
    if (!items) {
        return;
    }
    // Each slot lives as long as `made`, which the callbacks watch rather than keep.
    CreateCurrencyIcon(items->fuboCurrency.coin.free, checker, made, &made->coin);
    CreateCurrencyIcon(items->fuboCurrency.gem.paid, checker, made, &made->gem);
}

GameSceneCurrencyIcons::Copies GameSceneCurrencyIcons::TakeCopies() {
    Copies copies{CopyCurrencyIcon(made->coin), CopyCurrencyIcon(made->gem),
                  CopyCurrencyIcon(made->gem)};
    // The originals go after all three copies are made, and each slot is then cleared so that no
    // destroyed object is copied later.
    for (CurrencyIconSlot* slot : {&made->coin, &made->gem}) {
        if (*slot) {
            engine::SceneObject::Destroy(slot->Get());
        }
        *slot = nullptr;
    }
    return copies;
}

}  // namespace Zavel::Scenes::Game
