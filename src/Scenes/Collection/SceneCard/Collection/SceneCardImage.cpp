/*
 * Shows one look at a time by hiding the optional parts and then switching on those the look
 * needs. Pictures are requested from CollectionSpriteManager and reach their Image through
 * SetSpriteOnArrival, so they may appear after the call returns. SetNoCardText adds a message to
 * the present look and therefore comes after the call that chooses it, while the alpha calls are
 * passed on to the CrossFader.
 */
#include "Scenes/Collection/SceneCard/Collection/SceneCardImage.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/Common/CrossFader.h"
#include "Scenes/Common/SceneCard/SceneCardFontColorUtility.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

namespace {

template <class T>
void ShowPart(const engine::Ref<T>& part, bool isShown) {
    if (part) {
        part->Owner().SetActive(isShown);
    }
}

}  // namespace

// Starts from the no-card plate, so parts left active in the template don't show before a card is
// set.
void SceneCardImage::OnCreate() {
    SetNoCardImage();
}

// Each look begins here, so nothing of the former one remains. A new part that only some looks use
// belongs in this list.
void SceneCardImage::hideAll() {
    ShowPart(sceneCardImage, false);
    ShowPart(noSceneCardImage, false);
    ShowPart(unownCardImage, false);
    ShowPart(noCardText, false);
    ShowPart(sceneCardNameText, false);
}

void SceneCardImage::SetNoCardImage() {
    hideAll();
    ShowPart(noSceneCardImage, true);
}

void SceneCardImage::SetupSceneCard(const CardData* sceneCard) {
    hideAll();
    auto& sprites = Common::CollectionSpriteManager::Instance();
    // Requested before the ownership test, because an unowned card has the frame of its rarity
    // too.
    if (sceneCard && frameImage) {
        sprites.RequestSprite(Common::TargetSprite::SceneCardFrameL,
                              std::to_string(sceneCard->rarity), nullptr,
                              Scenes::Common::SetSpriteOnArrival(frameImage));
    }
    if (!sceneCard || !sceneCard->userData) {
        ShowPart(unownCardImage, true);
        // Leaves before the picture and the name are touched, so both stay hidden for a card not
        // owned.
        return;
    }
    ShowPart(sceneCardImage, true);
    if (sceneCardImage) {
        sprites.RequestSprite(Common::TargetSprite::SceneCard, sceneCard->sceneCardId, nullptr,
                              Scenes::Common::SetSpriteOnArrival(sceneCardImage));
    }
    if (sceneCardNameText) {
        ShowPart(sceneCardNameText, true);
        sceneCardNameText->SetTextFromMessageMasterId(sceneCard->sceneCardNameMsgId);
        if (isChangeNameColorByRarity) {
            sceneCardNameText->SetColor(Scenes::Common::SceneCard::GetFontColor(sceneCard->rarity));
        }
    }
}

void SceneCardImage::SetNoCardText(Filter filter) {
    if (!noCardText) {
        return;
    }
    switch (filter) {
        // An empty run under All has no message of its own, so only the plate stays.
        case Filter::All:
            ShowPart(noCardText, false);
            return;
        case Filter::Favorite:
            noCardText->SetTextFromMessageMasterId("G_collection_no_favorite_scene_card_msg");
            break;
        case Filter::Own:
            noCardText->SetTextFromMessageMasterId("G_collection_no_own_scene_card_msg");
            break;
    }
    ShowPart(noCardText, true);
}

void SceneCardImage::SetAlpha(float alpha) {
    if (crossFader) {
        crossFader->SetAlpha(alpha);
    }
}

void SceneCardImage::CrossFadeAlpha(float fromAlpha, float toAlpha, float duration) {
    if (crossFader) {
        crossFader->CrossFadeAlpha(fromAlpha, toAlpha, duration);
    }
}

// Only references need remapping; isChangeNameColorByRarity is a plain value.
void SceneCardImage::OnCloned(const engine::CloneMap& map) {
    sceneCardImage = map.Remap(sceneCardImage);
    noSceneCardImage = map.Remap(noSceneCardImage);
    frameImage = map.Remap(frameImage);
    noCardText = map.Remap(noCardText);
    unownCardImage = map.Remap(unownCardImage);
    sceneCardNameText = map.Remap(sceneCardNameText);
    crossFader = map.Remap(crossFader);
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
