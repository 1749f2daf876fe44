#pragma once

namespace Zavel::Scenes::DeckEdit {

struct DeckEditDisplayOption;

// The gacha selection from the deck view. Back from the gacha, the deck edit opens again from
// the same option, so the opener's return callback is kept for the real way out.
void OpenGachaFromDeckEdit(const DeckEditDisplayOption& option);

}  // namespace Zavel::Scenes::DeckEdit
