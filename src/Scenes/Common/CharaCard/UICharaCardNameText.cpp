/*
 * Writes the forms of a card name into the texts its layout has. Each text is tested on its own,
 * so a missing one doesn't keep the others from being set.
 */
#include "Scenes/Common/CharaCard/UICharaCardNameText.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/DeckEdit/CharaCardDisplayNamePattern.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Common::CharaCard {

void UICharaCardNameText::setTexts(const DeckEdit::CharaCardDisplayNamePattern& texts) {
    if (charaNameText) {
        charaNameText->SetText(texts.CharaName);
    }
    if (cardVersionText) {
        cardVersionText->SetText(texts.CardVersion);
    }
    if (charaCardFullText) {
        charaCardFullText->SetText(texts.CharaCardFull);
    }
}

// Gives a clone its own texts, so that setTexts on it doesn't write into the original's.
void UICharaCardNameText::OnCloned(const engine::CloneMap& map) {
    charaNameText = map.Remap(charaNameText);
    cardVersionText = map.Remap(cardVersionText);
    charaCardFullText = map.Remap(charaCardFullText);
}

}  // namespace Zavel::Scenes::Common::CharaCard
