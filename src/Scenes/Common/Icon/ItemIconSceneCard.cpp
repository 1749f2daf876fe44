/*
 * Loads a scene card's picture and, when `iconParam` parses as a number, the frame for that
 * rarity. Both are counted on one inner checker, which runs the caller's callback once they have
 * reported.
 */
#include "Scenes/Common/Icon/ItemIconSceneCard.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "engine/core/log.h"
#include "engine/text/parse.h"

namespace Zavel::Scenes::Common::Icon {

using Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;

void ItemIconSceneCard::UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                                   std::function<void()> callback) {
    LoadChecker* inner = WholeIconChecker(checker, std::move(callback));
    // An `iconParam` of "3" requests the small frame of rarity 3. Text such as "abc" is logged and
    // costs only the frame.
    if (const auto rarity = engine::TryParseInt32(itemData.iconParam)) {
        engine::Ref<ItemIconSceneCard> self = this;
        ChromeLoads::Current().Sprite(
            SceneCardFrameLoader::GetFrameSpriteName(SceneCardFrameLoader::FrameType::S, *rarity),
            inner, [self](engine::SpritePtr sprite) {
                if (self) {
                    self->SetFrameSprite(std::move(sprite));
                }
            });
    } else {
        engine::Log::Error("scenecard icon frame update error. invalid rarity=" +
                           itemData.iconParam);
    }
    // Reached on both branches, so the inner checker has at least this load to wait for and the
    // callback still comes without a frame.
    ItemIcon::UpdateIcon(itemData, inner, nullptr);
}

void ItemIconSceneCard::SetFrameSprite(engine::SpritePtr sprite) {
    if (frameImage) {
        frameImage->SetSprite(std::move(sprite));
    }
}

void ItemIconSceneCard::OnCloned(const engine::CloneMap& map) {
    ItemIcon::OnCloned(map);
    frameImage = map.Remap(frameImage);
}

}  // namespace Zavel::Scenes::Common::Icon
