/*
 * Shows a character's name in two images, one for each sprite kind, by asking the shared sprite
 * manager for both with the same pair of ids.
 */
#include "Scenes/Collection/CharaCard/CharaCardNameFrame.h"

#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Collection::CharaCard {

void CharaCardNameFrame::SetupCharaName(const std::string& collectionId,
                                        const std::string& charaNameImgId) {
    using Common::CollectionSpriteManager;
    using Common::TargetSprite;
    auto& sprites = CollectionSpriteManager::Instance();
    // Null stands where the card items pass their load checker, so no checker counts these two
    // pictures.
    sprites.RequestCollectionCharaNameSprite(TargetSprite::CollectionCharaName, collectionId,
                                             charaNameImgId, nullptr,
                                             Scenes::Common::SetSpriteOnArrival(charaName));
    sprites.RequestCollectionCharaNameSprite(TargetSprite::CollectionCharaNameRoman, collectionId,
                                             charaNameImgId, nullptr,
                                             Scenes::Common::SetSpriteOnArrival(charaNameRoman));
}

// Points a clone's references at its own images; without this a clone would set its names on the
// original's. A new reference field needs its line here too.
void CharaCardNameFrame::OnCloned(const engine::CloneMap& map) {
    charaName = map.Remap(charaName);
    charaNameRoman = map.Remap(charaNameRoman);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
