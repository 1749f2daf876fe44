/*
 * Turns a card's stagemap bonuses into one dialog text and a lookup of display values by stagemap
 * ID. The constructor does all the formatting, so later lookups only read.
 */
#include "Scenes/Common/DeckEdit/CardStagemapBonusModel.h"

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::Common::DeckEdit {

CardStagemapBonusModel::CardStagemapBonusModel(
    const std::string& cardName,
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::CardStagemapBonusData>&
        stagemapBonuses,
    CardType cardType) {
    using Utility::MessageText;
    const bool chara = cardType == CardType::chara;
    // Without bonuses the map stays empty, so each lookup gives NoBonus.
    if (stagemapBonuses.empty()) {
        dialogContentText =
            MessageText(chara ? "G_deckEdit_chara_dialog_0002" : "G_deckEdit_scene_dialog_0002");
        return;
    }
    const engine::FormatArg name[] = {engine::FormatArg(cardName)};
    dialogContentText =
        MessageText(chara ? "G_deckEdit_chara_dialog_0001" : "G_deckEdit_scene_dialog_0001", name);
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    for (const auto& bonus : stagemapBonuses) {
        // The displayed value is the stored one divided by 10.
        DisplayTextData texts{master.GetMessageMasterText(bonus.stagemapNameMsgId),
                              std::to_string(bonus.bonusValue / 10)};
        const engine::FormatArg line[] = {engine::FormatArg(texts.DisplayStagemapName),
                                          engine::FormatArg(texts.DisplayValue)};
        dialogContentText += MessageText("G_deckEdit_chara_label_0001", line);
        // Moved last, because the line above still reads these texts. A repeated stagemap ID adds
        // another line to the dialog, but the map keeps only the later value.
        byStagemap[bonus.stagemapId] = std::move(texts);
    }
}

const std::string& CardStagemapBonusModel::TryGetDisplayValueText(
    const std::string& stagemapId) const {
    const auto found = byStagemap.find(stagemapId);
    // Returns a reference into the map, so it mustn't outlive the model.
    return found != byStagemap.end() ? found->second.DisplayValue : NoBonus;
}

}  // namespace Zavel::Scenes::Common::DeckEdit
