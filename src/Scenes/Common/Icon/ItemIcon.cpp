/*
 * Turns an item into a sprite path, loads that sprite through ChromeLoads and puts it on the
 * icon's image. A failed load is logged and still reported to the callback. Subclasses override
 * UpdateIcon and reuse these steps; those with several pictures count them on the inner checker
 * from WholeIconChecker, which settles the caller's callback and checker after the last one.
 */
#include "Scenes/Common/Icon/ItemIcon.h"

#include <memory>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Scenes/Common/Icon/WholeIconKeeper.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Common::Icon {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;
namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

namespace {

std::string typeName(ItemType type) {
    return std::string(Zavel::Common::Json::EnumToName(type).value_or(""));
}

}  // namespace

// The size matters for props and for the plain pattern only; cards and profile icons give the same
// path for S and M. An id of 12 in the default case gives "Ids/Item/12_S" or "Ids/Item/12_M".
std::string ItemIcon::SpritePath(IconType iconType, const ItemData& itemData) {
    const bool small = iconType == IconType::S;
    const char* plain = small ? "Ids/Item/{0}_S" : "Ids/Item/{0}_M";
    switch (itemData.itemType) {
        case ItemType::chara_card:
            return IdLoader::CharaCardIdLoader::GetCardSmallName(itemData.itemId);
        case ItemType::scene_card:
            return IdLoader::SceneCardIdLoader::GetCardSmallName(itemData.itemId);
        case ItemType::profile_icon:
            return IdLoader::ProfileIconIdLoader::GetPath(itemData.itemId);
        case ItemType::profile_title:
        // These kinds share one picture per kind, so the type's name takes the place of the id.
        case ItemType::chara_card_voice:
            return engine::Format(plain, typeName(itemData.itemType));
        case ItemType::prop:
            return IdLoader::PropItemIdLoader::GetIconSpritePath(
                itemData.iconParam, small ? IdLoader::PropItemIdLoader::IconType::S
                                          : IdLoader::PropItemIdLoader::IconType::M);
        default:
            return engine::Format(plain, itemData.itemId);
    }
}

void ItemIcon::UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                          std::function<void()> callback) {
    loadIconSprite(IconType::S, itemData, checker, std::move(callback));
}

void ItemIcon::loadIconSprite(IconType iconType, const ItemData& itemData, LoadChecker* checker,
                              std::function<void()> callback) {
    // The load can answer after the icon is destroyed, hence the Ref. Type and id are copied for
    // the log because `itemData` is only a reference.
    engine::Ref<ItemIcon> self = this;
    ChromeLoads::Current().Sprite(
        SpritePath(iconType, itemData), checker,
        [self, iconType, type = itemData.itemType, id = itemData.itemId,
         callback = std::move(callback)](engine::SpritePtr sprite) {
            // A sprite that arrives for a destroyed icon is dropped without a log entry; a missing
            // sprite is logged whether or not the icon still exists.
            if (sprite && self) {
                self->SetIconSprite(std::move(sprite));
            } else if (!sprite) {
                engine::Log::Error(
                    engine::Format(iconType == IconType::S
                                       ? "ItemIcon create error itemType=[{0}] itemId=[{1}]"
                                       : "ItemIcon M size create error itemType=[{0}] itemId=[{1}]",
                                   typeName(type), id));
            }
            // Runs in each of these cases, so the callback must not assume that the icon is still
            // there.
            if (callback) {
                callback();
            }
        });
}

void ItemIcon::SetIconSprite(engine::SpritePtr sprite) {
    if (iconImage) {
        // The template's grey is the placeholder for a missing picture, not a tint of one.
        if (sprite) {
            iconImage->SetColor(engine::Color::White());
        }
        iconImage->SetSprite(std::move(sprite));
    }
}

void ItemIcon::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // The copied reference still names the template's image; without the remap, a clone would
    // change the template's picture instead of its own.
    iconImage = map.Remap(iconImage);
}

ItemIcon::LoadChecker* WholeIconChecker(ItemIcon::LoadChecker* checker,
                                        std::function<void()> callback) {
    ItemIcon::LoadChecker::Watch outer;
    if (checker) {
        // Counted before the inner loads begin, so the caller's checker sees the whole icon as a
        // single load.
        checker->LoadStart();
        outer = checker->Watched();
    }
    WholeIconKeeper& keeper = WholeIconKeeper::Create();
    engine::Ref<WholeIconKeeper> held = &keeper;
    keeper.Checker().SetOnAllFinish([held, outer, callback = std::move(callback)] {
        if (held) {
            held->Release();
        }
        if (callback) {
            callback();
        }
        // Looked up after the callback, which may itself have removed the outer checker. Finishing
        // last also keeps that checker busy while the callback runs.
        if (ItemIcon::LoadChecker* alive = outer.Get()) {
            alive->LoadFinish();
        }
    });
    return &keeper.Checker();
}

}  // namespace Zavel::Scenes::Common::Icon
