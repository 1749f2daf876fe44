/*
 * Chooses the icon template for an item by size and item type and delivers it through the
 * callback. Small icons are loaded asynchronously once the initial download is done and are
 * otherwise read at once from the in-build resources. Medium icons are loaded asynchronously,
 * except for the item types that have none, which are answered with null.
 */
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"

#include "Common/Resource/ResourceLoader.h"
#include "Common/User/UserManager.h"
#include "engine/core/log.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::Loader {

using Network::Http::Protocol::Data::ItemType;

std::string ItemIconLoader::SmallIconPath(ItemType itemType) {
    // The two card types have their own folder, and {1} fills in the type name twice: a type
    // written X gives "Ids/Loader/ItemIcon/X/UITemplates/X". Other types share one template.
    if (itemType == ItemType::chara_card || itemType == ItemType::scene_card) {
        return engine::Format("{0}{1}/UITemplates/{1}", rootPath,
                              Json::EnumToName(itemType).value_or(""));
    }
    return std::string(rootPath) + "normal/UITemplates/normal_s";
}

void ItemIconLoader::LoadIconTemplate(IconType iconType,
                                      const Network::Http::Protocol::Data::ItemData& itemData,
                                      LoadChecker* checker, Callback<Template> onLoaded) {
    const ItemType itemType = itemData.itemType;
    switch (iconType) {
        case IconType::S: {
            const std::string path = SmallIconPath(itemType);
            if (User::UserManager::Instance().UserData()->IsInitializeDownloaded()) {
                LoadAsync<Template>(path, checker, std::move(onLoaded));
            } else if (onLoaded) {
                // The same path is used, with "InBuild/" put in front by ResourceLoader. The
                // callback runs before this method returns, so callers must be ready for it by
                // then.
                onLoaded(ResourceLoader::Load<Template>(path));
            }
            return;
        }
        case IconType::M:
            if (itemType == ItemType::chara_card || itemType == ItemType::scene_card ||
                itemType == ItemType::profile_icon) {
                engine::Log::Info(engine::Format("itemType=[{0}] is not supported ItemIcon M size",
                                                 Json::EnumToName(itemType).value_or("")));
                // Answering with null lets a caller that waits for the callback go on.
                if (onLoaded) {
                    onLoaded(nullptr);
                }
                return;
            }
            LoadAsync<Template>(MediumIconPath, checker, std::move(onLoaded));
            return;
    }
    // Reached only with a value cast from outside the enumeration, as both cases return.
    engine::Log::Info(
        engine::Format("ItemIconLoader unknown iconType = {0}", static_cast<int>(iconType)));
}

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::Loader
