#pragma once

#include <memory>
#include <string>

#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"

namespace Zavel::Scenes::DeckEdit {

// Makes chara-card models of the repository's cards; a new model on every call.
class CharaCardModelFactory {
public:
    static CharaCardModelFactory& Instance();

    // Throws std::out_of_range for a card the repository lacks.
    std::shared_ptr<CharaCardModel> CreateCharaCardModel(const std::string& cardId) const;
};

}  // namespace Zavel::Scenes::DeckEdit
