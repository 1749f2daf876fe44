/*
 * Turns sound cues into the names their sheets are loaded and registered under. NameOf gives a
 * cue's text, OwnItem finds the catalogue member for that text, and SheetName reads the member's
 * file name. The in-build and downloaded overloads follow the same path through different
 * catalogues.
 */
#include "Common/Sounds/CueSheetNames.h"

#include <stdexcept>

#include "Common/Json/EnumNames.h"
#include "Common/Resource/AssetBundle/AssetBundleItemFileNameManager.h"
#include "Common/Resource/ResourceItemFileNameManager.h"

namespace Zavel::Common::Sounds {
namespace {

using Resource::ResourceItemFileNameManager;
using Resource::AssetBundle::AssetBundleItemFileNameManager;

template <class E>
std::string_view NameOf(E cue) {
    const auto name = Json::EnumToName(cue);
    if (!name) {
        // Reached by a number cast to the enum without a row in its name table; the message gives
        // the number, as there is no name to give.
        throw std::invalid_argument("not a sound cue: " + std::to_string(static_cast<int>(cue)));
    }
    return *name;
}

// Lookup is the catalogue to search, and the return type follows from it. The cue
// zvl_se_menu_notice is looked up as "Sounds__zvl_se_menu_notice".
template <class Lookup>
auto OwnItem(std::string_view cue) {
    const auto item = Lookup::FromMemberName(std::string(CueSheetNames::ResourceItemSoundPrefix) +
                                             std::string(cue));
    if (!item) {
        throw std::invalid_argument("no cue sheet of its own: " + std::string(cue));
    }
    return *item;
}

}  // namespace

std::string_view CueSheetNames::CueName(InBuildSoundCueName cue) {
    return NameOf(cue);
}

std::string_view CueSheetNames::CueName(SoundCueName cue) {
    return NameOf(cue);
}

Resource::ResourceItem CueSheetNames::OwnSheetItem(InBuildSoundCueName cue) {
    return OwnItem<ResourceItemFileNameManager>(NameOf(cue));
}

Resource::AssetBundle::AssetBundleItem CueSheetNames::OwnSheetItem(SoundCueName cue) {
    return OwnItem<AssetBundleItemFileNameManager>(NameOf(cue));
}

std::string CueSheetNames::SheetName(Resource::ResourceItem item) {
    return ResourceItemFileNameManager::GetFileName(item);
}

std::string CueSheetNames::SheetName(Resource::AssetBundle::AssetBundleItem item) {
    return AssetBundleItemFileNameManager::GetFileName(item);
}

std::string CueSheetNames::OwnSheetName(InBuildSoundCueName cue) {
    return SheetName(OwnSheetItem(cue));
}

std::string CueSheetNames::OwnSheetName(SoundCueName cue) {
    return SheetName(OwnSheetItem(cue));
}

}  // namespace Zavel::Common::Sounds
