#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Scenes/DeckEdit/DeckEditDisplayOption.h"

namespace Zavel::Scenes::DeckEdit {

// What the opener gets back when the player leaves.
struct DeckEditFinishData {
    explicit DeckEditFinishData(DeckEditDisplayOption option) : DisplayOption(std::move(option)) {}

    int LastDisplayDeckNo = 0;
    int DefaultDeckNo = 0;  // 0 unless the default deck was changed
    std::optional<std::string> LastEquippedCharaCardId;
    DeckEditDisplayOption DisplayOption;
};

}  // namespace Zavel::Scenes::DeckEdit
