/*
 * Looks up caption texts and hangs item icons in the scene. An icon arrives through a callback, so
 * its place is checked before the request and again on arrival.
 */
#include "Scenes/Gacha/Performance/PerformanceCaptions.h"

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Performance {

std::string MessageText(const std::string& id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

void PlaceItemIcon(const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                   engine::Ref<engine::SceneObject> place) {
    if (!place) {
        return;
    }
    Common::Icon::ItemIconFactory::CreateIcon(Common::Icon::ItemIcon::IconType::M, item, nullptr,
                                              [place](engine::SceneObject* icon) {
                                                  // This callback has to settle what happens to the
                                                  // icon: it goes under `place`, or is destroyed if
                                                  // `place` has gone, so that it isn't left without a
                                                  // parent. A null icon needs neither.
                                                  if (icon && place) {
                                                      icon->SetParent(place.Get(), false);
                                                  } else if (icon) {
                                                      engine::SceneObject::Destroy(icon);
                                                  }
                                              });
}

}  // namespace Zavel::Scenes::Gacha::Performance
