/*
 * Fills one carousel entry, switching between the card's button and the silhouette by ownership
 * and requesting the card's sprite only when it is owned. It can be called again on the same
 * entry, as CharaCardMenu does on the way back from a collection, so each part is set explicitly
 * both ways.
 */
#include "Scenes/Collection/CharaCard/CharaCardItem.h"

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard {

void CharaCardItem::SetCharaCard(const CollectionData& collection, const CardData* card,
                                 Zavel::Common::Utility::LoadChecker* checker) {
    collectionData = &collection;
    displayCardData = card;
    const bool isOwned = card && card->userInfo;
    if (charaCardButton) {
        charaCardButton->SetActive(isOwned);
    }
    if (unownedImage) {
        unownedImage->SetActive(!isOwned);
    }
    if (cardShadowImage) {
        cardShadowImage->SetActive(true);
    }
    if (newImage) {
        // The badge follows the collection and not the card, so it can also show over the
        // silhouette.
        newImage->SetActive(collection.hasNewCharaCard);
    }
    if (isOwned) {
        Common::CollectionSpriteManager::Instance().RequestSprite(
            Common::TargetSprite::CharaCard, card->charaCardId, checker,
            Scenes::Common::SetSpriteOnArrival(charaCardImage));
    }
}

void CharaCardItem::OnCloned(const engine::CloneMap& map) {
    unownedImage = map.Remap(unownedImage);
    cardShadowImage = map.Remap(cardShadowImage);
    charaCardButton = map.Remap(charaCardButton);
    charaCardImage = map.Remap(charaCardImage);
    newImage = map.Remap(newImage);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
