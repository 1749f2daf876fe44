/*
 * Fills one cell of the scene-card list from a card model: texts and thumbnail first, then the
 * marks and colours that tell the card's state. A redraw sets every part anew, so a cell can be
 * given another card without being reset.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardCell.h"

#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

// `card.Data` has to be set, as it is read without a check.
void UISceneCardCell::Redraw(const SceneCardModel& card, bool isNew,
                             Zavel::Common::Utility::LoadChecker* checker) {
    nameText->SetTextFromMessageMasterId(card.Data->sceneCardNameMsgId);
    thumbnail->Redraw(card, checker);
    const auto& rank = card.UserData().rank;
    // The label comes first and the number second, in the order the pair text takes them. A card
    // without a rank shows 0.
    const std::vector<engine::FormatArg> level{
        Scenes::Common::Utility::MessageText("G_common_fixed_text_scenecard_level"),
        rank ? rank->current : 0};
    rankText->SetText(Scenes::Common::Utility::MessageText("G_prop_text_pair", level));
    equippedMark->SetActive(card.IsEquipped);
    chosenFrame->SetColor(card.IsSelected ? DeckEditLook::CellChosen : DeckEditLook::Cell);
    newMark->SetActive(isNew);
    // The switch shows only while the list is sorted by favourites; its colour is set even when it
    // is hidden.
    favoriteButton->Owner().SetActive(card.IsCurrentSortKey(DeckEditSortKey::Favorite));
    favoriteButton->Owner().GetComponent<engine::Image>()->SetColor(
        card.UserData().isFavorite ? FavoriteOn : FavoriteOff);
}

// Points the copy at its own parts instead of the template's. A new reference to a part needs its
// line here too.
void UISceneCardCell::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    chosenFrame = map.Remap(chosenFrame);
    nameText = map.Remap(nameText);
    rankText = map.Remap(rankText);
    thumbnail = map.Remap(thumbnail);
    equippedMark = map.Remap(equippedMark);
    newMark = map.Remap(newMark);
    favoriteButton = map.Remap(favoriteButton);
}

}  // namespace Zavel::Scenes::DeckEdit
