#include "Scenes/DeckEdit/Prop/UIPropInfo.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {

bool UIPropInfo::EnableSpriteCache = false;

SpriteCacheHolder& UIPropInfo::SpriteCache() {
    static SpriteCacheHolder cache;
    return cache;
}

void UIPropInfo::ChangeSpriteCacheEnable(bool enable) {
    EnableSpriteCache = enable;
    if (!enable) {
        SpriteCache().Clear();
    }
}

void UIPropInfo::Redraw(const PropModel* prop) {
    if (!prop) {
        return;
    }
    namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;
    using Loaders::IdLoader::PropItemIdLoader;
    using Loaders::Loader::PropFrameLoader;
    using Loaders::Loader::PropFramePartsLoader;
    const auto& data = *prop->Data;
    show(itemImage, itemPath,
         PropItemIdLoader::GetIconSpritePath(data.propKind, PropItemIdLoader::IconType::M));
    if (propLevelText) {
        propLevelText->SetText(std::to_string(data.rankData ? data.rankData->current : 0));
    }
    if (frameImage) {
        show(frameImage, framePath,
             PropFrameLoader::GetCharaCardFrameName(PropFrameLoader::FrameType::deckeditPropSlot,
                                                    data.frameGrade));
    }
    if (rankBaseImage) {
        show(rankBaseImage, rankBasePath,
             PropFramePartsLoader::GetPropFramePartsName(
                 PropFrameLoader::FrameType::deckeditPropSlot,
                 PropFramePartsLoader::PartsType::rankbase, data.frameGrade));
    }
}

void UIPropInfo::show(engine::Ref<engine::Image> image, std::string& askedPath,
                      const std::string& path) {
    SpriteCache().ShowLatestIn(engine::Ref<engine::Component>(this), image, askedPath, path,
                               EnableSpriteCache);
}

void UIPropInfo::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    propLevelText = map.Remap(propLevelText);
    itemImage = map.Remap(itemImage);
    frameImage = map.Remap(frameImage);
    rankBaseImage = map.Remap(rankBaseImage);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
