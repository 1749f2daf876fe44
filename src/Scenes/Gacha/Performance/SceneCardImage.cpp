/*
 * Fills the reveal view of one card: its name, the marks of a new card and the wildcard it was
 * changed into. SetSceneCard is called again on the same view for each card of a draw, so the new
 * marks are switched both on and off.
 */
#include "Scenes/Gacha/Performance/SceneCardImage.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/GachaSceneCardData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/Performance/PerformanceCaptions.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Performance {

void SceneCardImage::SetSceneCard(const SceneCard& card) {
    // The detail data's name id is preferred. If the detail is missing or its id is empty,
    // `card.name` is used, and it too is looked up as a message id.
    const bool named = card.detailData && !card.detailData->sceneCardNameMsgId.empty();
    const std::string nameId = named ? card.detailData->sceneCardNameMsgId : card.name;
    if (cardNameText) {
        cardNameText->SetTextFromMessageMasterId(nameId);
    }
    if (card.isNew && sceneAcquiredText) {
        sceneAcquiredText->SetTextFromMessageMasterIdFormat("G_gacha_performance_acquired_scene",
                                                            MessageText(nameId));
    }
    for (const auto* shown : {&sceneAcquiredCtrl, &newCtrl}) {
        if (*shown) {
            (*shown)->SetActive(card.isNew);
        }
    }
    // Both are needed: with the flag set but no wildcard data, there is no item to make an icon or
    // caption from.
    if (card.isChangedWildcard && card.gotWildcard) {
        const auto& wildcard = *card.gotWildcard;
        PlaceItemIcon(wildcard, wildcardIconPos);
        if (wildcardAcquiredText) {
            wildcardAcquiredText->SetTextFromMessageMasterIdFormat(
                "G_gacha_performance_get_wildcard", MessageText(wildcard.name), wildcard.gotQty);
        }
    }
}

void SceneCardImage::OnCloned(const engine::CloneMap& map) {
    cardNameText = map.Remap(cardNameText);
    sceneAcquiredCtrl = map.Remap(sceneAcquiredCtrl);
    sceneAcquiredText = map.Remap(sceneAcquiredText);
    newCtrl = map.Remap(newCtrl);
    wildcardIconPos = map.Remap(wildcardIconPos);
    wildcardAcquiredText = map.Remap(wildcardAcquiredText);
}

}  // namespace Zavel::Scenes::Gacha::Performance
