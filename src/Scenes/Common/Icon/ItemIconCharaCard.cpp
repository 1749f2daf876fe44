/*
 * Loads the three pictures of a chara card icon side by side: the block picture, the frame and,
 * through the base class, the card itself. All three are counted on one inner checker, so the
 * caller's callback runs once, after the last has reported, whatever the order.
 */
#include "Scenes/Common/Icon/ItemIconCharaCard.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"

namespace Zavel::Scenes::Common::Icon {

namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;

void ItemIconCharaCard::UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                                   std::function<void()> callback) {
    LoadChecker* inner = WholeIconChecker(checker, std::move(callback));
    engine::Ref<ItemIconCharaCard> self = this;
    ChromeLoads::Current().Sprite(
        Loaders::IdLoader::CharaCardIdLoader::GetBlockBaseName(itemData.itemId), inner,
        [self](engine::SpritePtr sprite) {
            if (self) {
                self->SetFuboSprite(std::move(sprite));
            }
        });
    // The frame is the small rank_low one for every card; nothing in `itemData` affects it.
    ChromeLoads::Current().Sprite(Loaders::Loader::CharaCardFrameLoader::GetCharaCardFrameName(
                                      Loaders::Loader::CharaCardFrameLoader::FrameType::S,
                                      Loaders::Loader::CharaCardFrameGrade::rank_low),
                                  inner, [self](engine::SpritePtr sprite) {
                                      if (self) {
                                          self->SetFrameSprite(std::move(sprite));
                                      }
                                  });
    // The caller's callback already sits in the inner checker, so the base class gets none.
    ItemIcon::UpdateIcon(itemData, inner, nullptr);
}

void ItemIconCharaCard::SetFrameSprite(engine::SpritePtr sprite) {
    if (frameImage) {
        frameImage->SetSprite(std::move(sprite));
    }
}

void ItemIconCharaCard::SetFuboSprite(engine::SpritePtr sprite) {
    if (fuboImage) {
        fuboImage->SetSprite(std::move(sprite));
    }
}

void ItemIconCharaCard::OnCloned(const engine::CloneMap& map) {
    // The base class remaps iconImage; the two images added here must be remapped as well, or
    // clones would share the template's.
    ItemIcon::OnCloned(map);
    frameImage = map.Remap(frameImage);
    fuboImage = map.Remap(fuboImage);
}

}  // namespace Zavel::Scenes::Common::Icon
