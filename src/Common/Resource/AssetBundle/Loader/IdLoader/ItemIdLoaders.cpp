/*
 * Finds the icon path of props and reward items. Card and profile icons are left to the loaders
 * that own these pictures, so a change of their paths is followed here without an edit.
 */
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

std::string PropItemIdLoader::GetIconPath(const std::string& propId) {
    // An id of fewer than three characters has no level to cut: it is used whole.
    const bool whole = propId.starts_with("prop_enhance") || propId.size() < 3;
    // Cuts the last three characters: "prop_a_01" becomes "prop_a" and gives
    // "Ids/Loader/Prop/prop_a_M", while "prop_enhance_01" stays whole.
    return engine::Format("Ids/Loader/Prop/{0}_M",
                          whole ? propId : propId.substr(0, propId.size() - 3));
}

std::string ItemIdLoader::GetIconPath(Network::Http::Protocol::Data::ItemType itemType,
                                      const std::string& itemId) {
    using Network::Http::Protocol::Data::ItemType;
    switch (itemType) {
        case ItemType::chara_card:
            return CharaCardIdLoader::GetCardSmallName(itemId);
        case ItemType::scene_card:
            return SceneCardIdLoader::GetCardSmallName(itemId);
        case ItemType::profile_icon:
            return ProfileIconIdLoader::GetPath(itemId);
        default:
            // Every kind not listed above ends here, so a new kind with a folder of its own needs
            // its own case.
            return engine::Format("Ids/Item/{0}_S", itemId);
    }
}

void ItemIdLoader::LoadIcon(Network::Http::Protocol::Data::ItemType itemType,
                            const std::string& itemId, LoadChecker* c, Callback<Sprite> cb) {
    LoadAsync<Sprite>(GetIconPath(itemType, itemId), c, std::move(cb));
}

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
