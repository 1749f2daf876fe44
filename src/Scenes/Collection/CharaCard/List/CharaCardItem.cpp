/*
 * Sets up one cell of the card list from a collection and a card, and passes taps on to the
 * caller. Initialize settles ownership first, and the picture request, the NEW mark and the tap
 * all depend on it.
 */
#include "Scenes/Collection/CharaCard/List/CharaCardItem.h"

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard::List {

void CharaCardItem::Initialize(const CollectionData& collection, const CardData& card,
                               SelectHandler handler,
                               Zavel::Common::Utility::LoadChecker* checker) {
    isOwnCard = card.userInfo.has_value();
    if (cardBlock) {
        cardBlock->SetActive(isOwnCard);
    }
    if (unownedImage) {
        unownedImage->SetActive(!isOwnCard);
    }
    if (isOwnCard) {
        Common::CollectionSpriteManager::Instance().RequestSprite(
            Common::TargetSprite::CharaCard, card.charaCardId, checker,
            Scenes::Common::SetSpriteOnArrival(cardImage));
    }
    if (newImage) {
        const auto& last = collection.lastDisplayedDate;
        // Without a last-displayed date an owned card is new. Otherwise its registration must be
        // strictly later: last 10 and registered 12 shows the mark, 10 and 10 does not, nor does a
        // missing registration.
        newImage->SetActive(isOwnCard && (!last || (card.userInfo->registered &&
                                                    *last < *card.userInfo->registered)));
    }
    // Only the addresses are kept, so the vectors holding these records must not reallocate while
    // the item lives.
    collectionData = &collection;
    charaCard = &card;
    selectCollectionHandler = std::move(handler);
    if (auto* button = Owner().GetComponent<Zavel::Common::UIComponents::UIButton>()) {
        engine::Ref<CharaCardItem> self(this);
        button->SetOnClickAction([self] {
            if (self) {
                self->onPress();
            }
        });
    }
}

void CharaCardItem::onPress() {
    // Checked before the sound, so a silhouette stays silent.
    if (!isOwnCard || !selectCollectionHandler) {
        return;
    }
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
    selectCollectionHandler(*collectionData, *charaCard);
}

// Covers the scene references only; the records and the handler come from Initialize, which the
// popup calls on each clone.
void CharaCardItem::OnCloned(const engine::CloneMap& map) {
    cardBlock = map.Remap(cardBlock);
    cardImage = map.Remap(cardImage);
    newImage = map.Remap(newImage);
    unownedImage = map.Remap(unownedImage);
}

}  // namespace Zavel::Scenes::Collection::CharaCard::List
