#pragma once

#include <cstdint>
#include <string>

namespace Zavel::Scenes::DeckEdit {

// What deck edit hands back when the player leaves it; the stage map only passes it on to the
// puzzle setup it reopens.
struct DeckEditFinishData {
    std::int32_t LastDisplayDeckNo = 0;
    std::int32_t DefaultDeckNo = 0;
    std::string LastEquippedCharaCardId;
};

}  // namespace Zavel::Scenes::DeckEdit
