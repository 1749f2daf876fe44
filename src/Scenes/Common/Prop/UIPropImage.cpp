/*
 * Shows a prop's icon inside the frame for its grade. Redraw requests both sprites through the
 * current ChromeLoads and calls `onFinish` once both have been dealt with, which the detail popup
 * uses to time its appearance. A checker shared by the two callbacks does the counting.
 */
#include "Scenes/Common/Prop/UIPropImage.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Common/ChromeLoads.h"

namespace Zavel::Scenes::Common::Prop {

namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;

std::shared_ptr<engine::ObjectTemplateAsset> UIPropImage::LoadLargeTemplate() {
    return Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__Common__Prop__UITemplates__UIPropImageLarge);
}

void UIPropImage::Redraw(const Zavel::Common::Network::Http::Protocol::Data::PropDetailData& prop,
                         std::function<void()> onFinish) {
    // Two loads counted by hand keep the count above zero until both sprites are set,
    // whichever arrives first; the loads' own counts come on top.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // Set before any load is requested, so the end is noticed even if the sprites arrive within
    // the calls below.
    checker->SetOnAllFinish(std::move(onFinish));
    checker->LoadStart();
    checker->LoadStart();
    spriteChecker = checker;
    engine::Ref<UIPropImage> self = this;
    // Makes the callback for one of the two images, named by a pointer to member so that the field
    // is read on arrival. Holding `checker` keeps it alive until then.
    const auto arrive = [self, checker](engine::Ref<engine::Image> UIPropImage::*image) {
        return [self, checker, image](engine::SpritePtr sprite) {
            // If the component has gone or the image is unset, only the sprite is dropped. The
            // load is still counted as finished, or `onFinish` would never run.
            if (self && (self.Get()->*image)) {
                (self.Get()->*image)->SetSprite(std::move(sprite));
            }
            checker->LoadFinish();
        };
    };
    ChromeLoads::Current().Sprite(
        Loaders::IdLoader::PropItemIdLoader::GetIconSpritePath(
            prop.propKind, Loaders::IdLoader::PropItemIdLoader::IconType::M),
        checker.get(), arrive(&UIPropImage::itemImage));
    ChromeLoads::Current().Sprite(
        Loaders::Loader::PropFrameLoader::GetCharaCardFrameName(
            Loaders::Loader::PropFrameLoader::FrameType::deckeditPropSlot, prop.frameGrade),
        checker.get(), arrive(&UIPropImage::frameImage));
}

// Gives a copy its own two images; otherwise its Redraw would change those of the object it was
// cloned from.
void UIPropImage::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    itemImage = map.Remap(itemImage);
    frameImage = map.Remap(frameImage);
}

}  // namespace Zavel::Scenes::Common::Prop
