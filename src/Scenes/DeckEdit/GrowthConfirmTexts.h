#pragma once

#include <string>

#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"

namespace Zavel::Scenes::DeckEdit {

class ExpGainData;

// A growth confirmation's words: the card named in the top text, and the value the choice
// reaches, before and after, below it.
Scenes::Common::DeckEdit::GrowthConfirmDialogTextData GrowthConfirmTexts(
    const char* labelMsgId, const char* topMsgId, const std::string& cardNameMsgId,
    const ExpGainData& gain);

}  // namespace Zavel::Scenes::DeckEdit
