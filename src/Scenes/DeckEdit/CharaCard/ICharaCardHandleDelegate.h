#pragma once

#include <memory>

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;

// Whoever shows a chara-card panel hears from it when the card shown has grown or had its
// level limit raised.
class ICharaCardHandleDelegate {
public:
    virtual ~ICharaCardHandleDelegate() = default;
    // `updated` is a new model of the card, built from the repository after the answer.
    virtual void OnCharaCardDataUpdateComplete(std::shared_ptr<CharaCardModel> updated) = 0;
};

}  // namespace Zavel::Scenes::DeckEdit
