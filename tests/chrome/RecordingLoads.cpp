/*
 * Sends an icon-template request either to the base ChromeLoads or into the held list through
 * Template.
 */
#include "tests/chrome/RecordingLoads.h"

#include "Common/User/UserManager.h"

namespace chrome_test {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader;

void RecordingLoads::IconTemplate(IconType iconType, const ItemData& itemData, LoadChecker* checker,
                                  Callback<engine::ObjectTemplateAsset> callback) {
    const ItemType type = itemData.itemType;
    const bool refusedMedium =
        iconType == IconType::M && (type == ItemType::chara_card || type == ItemType::scene_card ||
                                    type == ItemType::profile_icon);
    // S is held for any item type and M for all but the three types above; other sizes go to the
    // base. The return matters because the callback has been moved away and must not be used
    // again.
    if (refusedMedium || (iconType != IconType::S && iconType != IconType::M)) {
        ChromeLoads::IconTemplate(iconType, itemData, checker, std::move(callback));
        return;
    }
    Template(iconType == IconType::S ? ItemIconLoader::SmallIconPath(type)
                                     : std::string(ItemIconLoader::MediumIconPath),
             checker, std::move(callback));
}

}  // namespace chrome_test
