/*
 * Fills one small card of the run from its record, passes taps to a handler and fades as the focus
 * comes and goes. Initialize comes first: it keeps a pointer to the card, which must outlive the
 * item's use of it, and requests the pictures. The index set there is only the starting one, as
 * the collection changes it when the run is sorted or filtered.
 */
#include "Scenes/Collection/SceneCard/Collection/SceneCardItem.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/Common/CrossFader.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

void SceneCardItem::Initialize(CardData& sceneCard, int index, bool isNew,
                               std::function<void(SceneCardItem&)> handler) {
    sceneCardData = &sceneCard;
    cardIndex = index;
    isNewCard = isNew;
    tapHandler = std::move(handler);
    auto& sprites = Common::CollectionSpriteManager::Instance();
    const std::string rarity = std::to_string(sceneCard.rarity);
    if (frameImage) {
        sprites.RequestSprite(Common::TargetSprite::SceneCardFrameS, rarity, nullptr,
                              Scenes::Common::SetSpriteOnArrival(frameImage));
    }
    // For the preview, which shows the large frame once the card comes into focus.
    sprites.PreloadSprite(Common::TargetSprite::SceneCardFrameL, rarity, nullptr);
    // Ownership decides between the card's picture and the no-card image, so one of the two shows;
    // the frame is requested for both kinds.
    const bool isOwned = sceneCard.userData.has_value();
    if (cardImage) {
        cardImage->Owner().SetActive(isOwned);
        if (isOwned) {
            sprites.RequestSprite(Common::TargetSprite::SceneCard, sceneCard.sceneCardId, nullptr,
                                  Scenes::Common::SetSpriteOnArrival(cardImage));
        }
    }
    if (noCardImage) {
        noCardImage->Owner().SetActive(!isOwned);
    }
    if (cardNumberText) {
        // The number's text is a "{0}" format, here as for the focused card: read as a
        // number pattern it could not serve both.
        cardNumberText->SetTextFromMessageMasterIdFormat("G_collection_scene_card_num_fmt",
                                                         sceneCard.chapterSceneNum);
    }
    if (crossFader) {
        // Alpha 1 is the look of an item out of focus, from which OnSelectItem starts its fade.
        crossFader->SetAlpha(1);
    }
}

// Fades the item out from 1 to 0 when it gains the focus; OnDeselectItem runs the same way back in
// the same time.
void SceneCardItem::OnSelectItem() {
    if (crossFader) {
        crossFader->CrossFadeAlpha(1, 0, fadeDuration);
    }
}

void SceneCardItem::OnDeselectItem() {
    if (crossFader) {
        crossFader->CrossFadeAlpha(0, 1, fadeDuration);
    }
}

void SceneCardItem::OnPointerClick(engine::PointerEvent&) {
    // Before Initialize the handler is empty, and calling an empty std::function would throw.
    if (tapHandler) {
        tapHandler(*this);
    }
}

// Remaps the template parts only; a copy gets its card, index and handler from its own Initialize.
void SceneCardItem::OnCloned(const engine::CloneMap& map) {
    cardImage = map.Remap(cardImage);
    noCardImage = map.Remap(noCardImage);
    frameImage = map.Remap(frameImage);
    cardNumberText = map.Remap(cardNumberText);
    crossFader = map.Remap(crossFader);
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
