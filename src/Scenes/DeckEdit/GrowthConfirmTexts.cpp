/*
 * Resolves the message ids and fills the dialog's title, top and bottom texts from a previewed
 * gain.
 */
#include "Scenes/DeckEdit/GrowthConfirmTexts.h"

#include <vector>

#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/ExpGainData.h"

namespace Zavel::Scenes::DeckEdit {

Scenes::Common::DeckEdit::GrowthConfirmDialogTextData GrowthConfirmTexts(
    const char* labelMsgId, const char* topMsgId, const std::string& cardNameMsgId,
    const ExpGainData& gain) {
    using Scenes::Common::Utility::MessageText;
    const std::string label = MessageText(labelMsgId);
    // The label comes before the level in both lists, as the messages take them by position. Going
    // from 5 to 8, the first gets the label and 5, the second the label and 8.
    const std::vector<engine::FormatArg> before{label, gain.StartExpGaugeData.Level};
    const std::vector<engine::FormatArg> after{label, gain.ResultExpGaugeData.Level};
    // The card's name is a message id too, so it is resolved before it goes into the top text.
    const std::vector<engine::FormatArg> cardName{MessageText(cardNameMsgId)};
    Scenes::Common::DeckEdit::GrowthConfirmDialogTextData texts;
    texts.title = MessageText("G_deckEdit_levelup_title_0002");
    texts.top = MessageText(topMsgId, cardName);
    texts.bottom = MessageText("G_prop_text_pair", before) + " " +
                   MessageText("G_prop_text_pair_withArrow", after);
    return texts;
}

}  // namespace Zavel::Scenes::DeckEdit
