/*
 * Builds the asset path strings for a prop's icon, frame and rank base, and keeps each one so that
 * later asks only look it up. The three public methods share one helper, which searches a map and
 * runs the given maker on a miss; each method has its own static map. Entries are never removed.
 */
#include "Scenes/DeckEdit/Prop/PropPicturePaths.h"

#include <map>
#include <unordered_map>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"

namespace Zavel::Scenes::DeckEdit::Prop {

namespace {
namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;
using Loaders::Loader::PropFrameLoader;

// The path of `key`, made by `make` the first time it is asked for.
template <class Map, class Make>
const std::string& pathOnce(Map& paths, const typename Map::key_type& key, Make make) {
    if (const auto found = paths.find(key); found != paths.end()) {
        return found->second;
    }
    // Both map types used here leave their elements in place on an insert, a rehash of the
    // unordered one included. References handed out earlier therefore stay good when another key
    // is added.
    return paths.emplace(key, make()).first->second;
}
}  // namespace

const std::string& PropPicturePaths::Icon(const std::string& propKind) {
    using Loaders::IdLoader::PropItemIdLoader;
    static std::unordered_map<std::string, std::string> paths;
    return pathOnce(paths, propKind, [&] {
        return PropItemIdLoader::GetIconSpritePath(propKind, PropItemIdLoader::IconType::M);
    });
}

const std::string& PropPicturePaths::Frame(PropFrameGrade grade) {
    static std::map<PropFrameGrade, std::string> paths;
    return pathOnce(paths, grade, [&] {
        return PropFrameLoader::GetCharaCardFrameName(PropFrameLoader::FrameType::deckeditPropSlot,
                                                      grade);
    });
}

const std::string& PropPicturePaths::RankBase(PropFrameGrade grade) {
    using Loaders::Loader::PropFramePartsLoader;
    static std::map<PropFrameGrade, std::string> paths;
    return pathOnce(paths, grade, [&] {
        return PropFramePartsLoader::GetPropFramePartsName(
            PropFrameLoader::FrameType::deckeditPropSlot, PropFramePartsLoader::PartsType::rankbase,
            grade);
    });
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
