#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

// Profile icons; an absent or empty id shows the default icon.
struct ProfileIconIdLoader {
    static constexpr const char* RootPath = "Ids/ProfileIcon/";
    static constexpr const char* DefaultIconName = "p_icon_other_0000";
    static std::string GetPath(const std::string& profileId) {
        return std::string(RootPath) + (profileId.empty() ? DefaultIconName : profileId);
    }
    static void LoadIcon(const std::string& profileId, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetPath(profileId), c, std::move(cb));
    }
};

// Prop icons. A prop id names its icon without its last three characters (its level), apart
// from the enhancement props, whose id is the icon's name.
struct PropItemIdLoader {
    enum class IconType { S = 0, M = 1 };
    static std::string GetIconPath(const std::string& propId);
    static void LoadIcon(const std::string& propId, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetIconPath(propId), c, std::move(cb));
    }
    static std::string GetIconSpritePath(const std::string& propKind, IconType iconType) {
        return engine::Format("Ids/Loader/Prop/{0}_{1}", propKind,
                              iconType == IconType::S ? "S" : "M");
    }
    static void LoadIconSprite(const std::string& propKind, IconType iconType, LoadChecker* c,
                               Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetIconSpritePath(propKind, iconType), c, std::move(cb));
    }
};

// The small icon of a reward item by its kind.
struct ItemIdLoader {
    static std::string GetIconPath(Network::Http::Protocol::Data::ItemType itemType,
                                   const std::string& itemId);
    static void LoadIcon(Network::Http::Protocol::Data::ItemType itemType,
                         const std::string& itemId, LoadChecker* c, Callback<Sprite> cb);
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
