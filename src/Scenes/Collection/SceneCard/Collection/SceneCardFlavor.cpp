/*
 * Chooses the flavour text for a card and switches the panel that carries it; the two calls don't
 * depend on each other, so the text can change while the panel is hidden.
 */
#include "Scenes/Collection/SceneCard/Collection/SceneCardFlavor.h"

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

void SceneCardFlavor::SetFlavorText(const CardData* sceneCard) {
    if (!flavorText) {
        return;
    }
    // Null, an unowned card and an owned card without a text id all get the same substitute
    // message.
    const bool hasOwnText = sceneCard && sceneCard->userData && !sceneCard->flavorTextMsgId.empty();
    flavorText->SetTextFromMessageMasterId(hasOwnText ? sceneCard->flavorTextMsgId
                                                      : "G_collection_no_scene_card_flavor");
}

void SceneCardFlavor::Show(bool isShow) {
    // Kept even without a panel, so IsShown gives the last state asked for.
    isShown = isShow;
    if (panel) {
        panel->SetActive(isShow);
    }
}

void SceneCardFlavor::OnCloned(const engine::CloneMap& map) {
    flavorText = map.Remap(flavorText);
    panel = map.Remap(panel);
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
