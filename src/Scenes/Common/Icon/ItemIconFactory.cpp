/*
 * Creates an icon in two steps: it loads the template for the size and type, then instantiates it
 * and lets the icon component load its own pictures. The same checker is passed to both steps, and
 * the finished object or null goes to `onCreated`.
 */
#include "Scenes/Common/Icon/ItemIconFactory.h"

#include <memory>
#include <utility>

#include "Scenes/Common/Icon/ItemIconCharaCard.h"
#include "Scenes/Common/Icon/ItemIconM.h"
#include "Scenes/Common/Icon/ItemIconSceneCard.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Common::Icon {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

namespace {

// Size is tested before type, so a scene card at size M uses ItemIconM and not ItemIconSceneCard.
// The result is null when the template lacks the expected component.
ItemIcon* iconOf(engine::SceneObject& instance, ItemIcon::IconType iconType, ItemType type) {
    if (iconType == ItemIcon::IconType::M) {
        return instance.GetComponent<ItemIconM>();
    }
    if (type == ItemType::scene_card) {
        return instance.GetComponent<ItemIconSceneCard>();
    }
    if (type == ItemType::chara_card) {
        return instance.GetComponent<ItemIconCharaCard>();
    }
    return instance.GetComponent<ItemIcon>();
}

}  // namespace

void ItemIconFactory::CreateIcon(ItemIcon::IconType iconType, const ItemIcon::ItemData& itemData,
                                 ItemIcon::LoadChecker* checker, OnCreated onCreated) {
    // Refused before the checker is used, so an unknown size cannot leave it busy.
    if (iconType != ItemIcon::IconType::S && iconType != ItemIcon::IconType::M) {
        engine::Log::Error(
            engine::Format("ItemIconFactory unknown iconType = {0}", static_cast<int>(iconType)));
        return;
    }
    ChromeLoads::Current().IconTemplate(
        iconType, itemData, checker,
        [iconType, itemData, checker,
         onCreated = std::move(onCreated)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* instance = InstantiateTemplate(asset);
            ItemIcon* icon = instance ? iconOf(*instance, iconType, itemData.itemType) : nullptr;
            if (!icon) {
                // An instance without the right component is destroyed here, since the caller
                // receives only null and could not remove it.
                if (instance) {
                    engine::SceneObject::Destroy(instance);
                }
                if (onCreated) {
                    onCreated(nullptr);
                }
                return;
            }
            engine::Ref<engine::SceneObject> made = instance;
            icon->UpdateIcon(itemData, checker, [made, onCreated] {
                // A scene change may have taken the unplaced icon; its screen is gone too.
                if (made && onCreated) {
                    onCreated(made.Get());
                }
            });
        });
}

}  // namespace Zavel::Scenes::Common::Icon
