/*
 * Looks the card up in the scene's repository at the moment of the call, so a model that is to
 * show an update must be made after the repository took it.
 */
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"

#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"

namespace Zavel::Scenes::DeckEdit {

CharaCardModelFactory& CharaCardModelFactory::Instance() {
    static CharaCardModelFactory instance;
    return instance;
}

std::shared_ptr<CharaCardModel> CharaCardModelFactory::CreateCharaCardModel(
    const std::string& cardId) const {
    return std::make_shared<CharaCardModel>(
        DeckEditSceneUserDataRepository::Instance().CharaCards.at(cardId));
}

}  // namespace Zavel::Scenes::DeckEdit
