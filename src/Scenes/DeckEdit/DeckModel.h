#pragma once

#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/UserDeckData.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotSet.h"

namespace Zavel::Scenes::DeckEdit {

// One deck as the deck edit shows it: a snapshot, rebuilt when its record changes.
class DeckModel {
public:
    DeckModel(const Zavel::Common::Network::Http::Protocol::Data::UserDeckData& deckData,
              std::shared_ptr<CharaCardModel> charaCard, SceneCardSlotSet sceneCardSlotSet);

    void ChangeCharaCard(std::shared_ptr<CharaCardModel> charaCard);
    void ChangeSceneCardSlot(SceneCardSlotSet slots);

    int DeckIndex;
    int DeckNo;
    std::string DeckName;
    // None for a deck whose card the repository lacks: it draws empty.
    std::shared_ptr<CharaCardModel> CharaCard;
    Scenes::DeckEdit::SceneCardSlotSet SceneCardSlotSet;
};

// The model of the repository's deck at that index. A deck without a card draws empty; one
// naming a card the repository lacks (a faulty answer) is reported and draws empty too.
DeckModel BuildDeckModel(std::size_t deckIndex);

}  // namespace Zavel::Scenes::DeckEdit
