/*
 * Puts a small icon of the free coin under a given parent. The icon is handed to a callback, so
 * the parent is held by reference and looked up again when the icon arrives.
 */
#include "Scenes/DeckEdit/Prop/CoinIconFactory.h"

#include "Common/Data/GlobalDataManager.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void CoinIconFactory::Create(Zavel::Common::Utility::LoadChecker* checker,
                             engine::SceneObject& parent) {
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    // Without the display items there is no coin to draw, so no icon is requested and the parent
    // stays as it is.
    if (!items) {
        return;
    }
    namespace Icon = Scenes::Common::Icon;
    const engine::Ref<engine::SceneObject> area(&parent);
    Icon::ItemIconFactory::CreateIcon(Icon::ItemIcon::IconType::S, items->fuboCurrency.coin.free,
                                      checker, [area](engine::SceneObject* icon) {
                                          // No icon was made, so there is nothing to attach or
                                          // destroy.
                                          if (!icon) {
                                              return;
                                          }
                                          engine::SceneObject* under = area.Get();
                                          if (!under) {
                                              // The parent is gone, so the icon would stay behind
                                              // with no owner; it is destroyed instead.
                                              engine::SceneObject::Destroy(icon);
                                              return;
                                          }
                                          icon->SetParent(under, false);
                                      });
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
