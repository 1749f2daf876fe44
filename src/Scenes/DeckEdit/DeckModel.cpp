/*
 * Turns a deck record from the repository into a model the deck edit can draw. BuildDeckModel
 * looks up the record, resolves its character card and scene card slots, and hands them to the
 * constructor, which passes both through the Change methods so that they end up marked as
 * equipped.
 */
#include "Scenes/DeckEdit/DeckModel.h"

#include "Common/Error/ServerLog.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"

namespace Zavel::Scenes::DeckEdit {

// Deck numbers start at 1 and indexes at 0, so deck number 3 gets index 2.
DeckModel::DeckModel(const Zavel::Common::Network::Http::Protocol::Data::UserDeckData& deckData,
                     std::shared_ptr<CharaCardModel> charaCard,
                     Scenes::DeckEdit::SceneCardSlotSet slots)
    : DeckIndex(deckData.deckNo - 1),
      DeckNo(deckData.deckNo),
      DeckName(deckData.deckName),
      SceneCardSlotSet(slots) {
    ChangeCharaCard(std::move(charaCard));
    // The initializer list copied `slots`, so the parameter is still whole and can be moved here.
    // The call is needed for the equip mark, which the copy alone would not set.
    ChangeSceneCardSlot(std::move(slots));
}

void DeckModel::ChangeCharaCard(std::shared_ptr<CharaCardModel> charaCard) {
    CharaCard = std::move(charaCard);
    if (CharaCard) {
        CharaCard->ChangeEquipState(true);
    }
}

void DeckModel::ChangeSceneCardSlot(Scenes::DeckEdit::SceneCardSlotSet slots) {
    SceneCardSlotSet = std::move(slots);
    SceneCardSlotSet.ChangeEquipState(true);
}

DeckModel BuildDeckModel(std::size_t deckIndex) {
    const auto& repository = DeckEditSceneUserDataRepository::Instance();
    const auto& deck = repository.FindUserDeckByIndex(deckIndex);
    std::shared_ptr<CharaCardModel> charaCard;
    // Ownership is checked first, so the factory is asked only for cards the repository holds.
    // Otherwise the pointer stays null, and an empty id, meaning no card, goes unreported.
    if (repository.CharaCards.contains(deck.charaCardId)) {
        charaCard = CharaCardModelFactory::Instance().CreateCharaCardModel(deck.charaCardId);
    } else if (!deck.charaCardId.empty()) {
        namespace Error = Zavel::Common::Error;
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException,
                                    "deck edit data: deck " + std::to_string(deck.deckNo) +
                                        " names no owned card '" + deck.charaCardId + "'",
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    return DeckModel(deck, std::move(charaCard),
                     CreateSceneCardSlotSet(deck.sceneCardId1, deck.sceneCardId2));
}

}  // namespace Zavel::Scenes::DeckEdit
