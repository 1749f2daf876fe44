/*
 * Hides its object, reads the body and requests the picture from the web or the game's assets.
 * Both sources share one callback, which sets the sprite and shows the object again; until it
 * succeeds the object stays hidden.
 */
#include "Scenes/Gacha/Detail/ImageElement.h"

#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Utility/SpriteDownloader.h"
#include "Scenes/Gacha/Detail/ElementBodies.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Detail {

void ImageElement::ParseJsonAndSetupElement(const std::string& bodyStr, const std::string&,
                                            Zavel::Common::Utility::LoadChecker* loadChecker) {
    Owner().SetActive(false);
    const auto body = TryParseJson<ImageBody>(bodyStr);
    if (!body || body->src.empty()) {
        return;
    }
    // The sprite may come after the element is gone, so the callback tests this reference before
    // using it.
    engine::Ref<ImageElement> self(this);
    auto arrived = [self](std::shared_ptr<const engine::Sprite> sprite) {
        if (!self || !sprite || !self->image) {
            return;
        }
        self->image->SetSprite(std::move(sprite));
        // The native size is taken from the sprite, so the sprite must be set first.
        self->image->SetNativeSize();
        self->Owner().SetActive(true);
    };
    if (body->isWeb) {
        Zavel::Common::Utility::SpriteDownloader::Instance()->Request(body->src, arrived);
    } else {
        Zavel::Common::Resource::AssetBundle::Loader::Loader::GachaImageLoader::LoadDetailBanner(
            body->src, loadChecker, arrived);
    }
}

void ImageElement::OnCloned(const engine::CloneMap& map) {
    image = map.Remap(image);
}

}  // namespace Zavel::Scenes::Gacha::Detail
