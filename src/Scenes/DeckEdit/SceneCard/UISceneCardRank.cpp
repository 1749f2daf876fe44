/*
 * Shows a card's rank number on a badge chosen by rarity; the number can also be changed alone.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardRank.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

void UISceneCardRank::Redraw(int cardRank, int rarity) {
    // Rarity 3 takes the low badge, 4 the middle, 5 the high.
    baseImage->SetSprite(rarity <= 3 ? baseLow : rarity == 4 ? baseMiddle : baseHigh);
    SetRank(cardRank);
}

void UISceneCardRank::SetRank(int cardRank) {
    valueText->SetText(std::to_string(cardRank));
}

// The sprites are no parts of the tree, so they need no remapping.
void UISceneCardRank::OnCloned(const engine::CloneMap& map) {
    baseImage = map.Remap(baseImage);
    valueText = map.Remap(valueText);
}

}  // namespace Zavel::Scenes::DeckEdit
