#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

void UICharaCardCell::Redraw(const CharaCardModel& card, bool isNew) {
    nameText->SetText(card.DisplayCardName.CharaCardFull);
    levelText->SetText("Lv." + std::to_string(card.LevelExpGaugeData.Level));
    plate->SetColor(Scenes::Game::GameSceneUIParam::ParseHtmlColor(card.Data->bgColorCode)
                        .value_or(DeckEditLook::Cell));
    equippedMark->SetActive(card.IsEquipped);
    newMark->SetActive(isNew);
}

void UICharaCardCell::SetChosen(bool chosen) {
    chosenFrame->SetColor(chosen ? DeckEditLook::CellChosen : DeckEditLook::Cell);
}

void UICharaCardCell::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    plate = map.Remap(plate);
    chosenFrame = map.Remap(chosenFrame);
    nameText = map.Remap(nameText);
    levelText = map.Remap(levelText);
    equippedMark = map.Remap(equippedMark);
    newMark = map.Remap(newMark);
}

}  // namespace Zavel::Scenes::DeckEdit
