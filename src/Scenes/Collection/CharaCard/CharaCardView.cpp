/*
 * Puts a card record into one slot by switching scene objects on and off, then asks the sprite
 * manager for the picture. Each call decides the switches afresh from the record and the centre
 * flag, so a slot can take another card without a reset in between.
 */
#include "Scenes/Collection/CharaCard/CharaCardView.h"

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Scenes/Collection/CharaCard/UsePointGauge.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard {

void CharaCardView::SetCharaCard(const CardData* card, bool isCenter) {
    displayCardData = card;
    // Ownership is the presence of userInfo; a null card counts as not owned.
    const bool isOwned = card && card->userInfo;
    if (cardGroup) {
        cardGroup->SetActive(isOwned);
    }
    if (unownedImage) {
        // An empty side shows nothing at all.
        unownedImage->SetActive(card && !isOwned);
    }
    if (sideFadeImage) {
        sideFadeImage->SetActive(isOwned && !isCenter);
    }
    if (usePointGauge) {
        usePointGauge->Owner().SetActive(isOwned && isCenter);
        // Filled at the sides too, where the gauge is hidden. For a null or unowned card it keeps
        // its earlier values, unseen.
        if (isOwned) {
            usePointGauge->SetUsePoint(card);
        }
    }
    if (isOwned) {
        // Cached by the menu's and the other views' requests, so a move costs no load.
        Common::CollectionSpriteManager::Instance().RequestSprite(
            Common::TargetSprite::CharaCard, card->charaCardId, nullptr,
            Scenes::Common::SetSpriteOnArrival(cardImage));
    }
}

void CharaCardView::OnCloned(const engine::CloneMap& map) {
    cardGroup = map.Remap(cardGroup);
    cardImage = map.Remap(cardImage);
    unownedImage = map.Remap(unownedImage);
    sideFadeImage = map.Remap(sideFadeImage);
    usePointGauge = map.Remap(usePointGauge);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
