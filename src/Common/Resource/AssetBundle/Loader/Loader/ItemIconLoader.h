#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::Loader {

// The icon object templates of reward items, small and medium. Before the player's first
// download, small icons come from the in-build resources, at once.
class ItemIconLoader {
public:
    enum class IconType { S = 0, M = 1 };
    static constexpr const char* rootPath = "Ids/Loader/ItemIcon/";

    // An icon size other than S and M calls nothing back.
    static void LoadIconTemplate(IconType iconType,
                                 const Network::Http::Protocol::Data::ItemData& itemData,
                                 LoadChecker* checker, Callback<Template> onLoaded);

    static std::string SmallIconPath(Network::Http::Protocol::Data::ItemType itemType);
    static constexpr const char* MediumIconPath = "Ids/Loader/ItemIcon/normal/UITemplates/normal_m";
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::Loader
